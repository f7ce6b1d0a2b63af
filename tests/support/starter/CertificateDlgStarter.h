#pragma once
// Our layout of the lover registration certificate (`CertificateDlg\CertificateDlg.xml`: the
// themed background, the number, the couple's name and vow boxes, the ring, both partners with
// their names, the three buttons) and its pictures in `CertificateDlg\`: the panel, the button
// picture, and a few themes (the two single pictures `BGKoreanWedding.an` and `BGHappyDuo.an`,
// `sun.an`, and the frame sets `hkt` of four and `bear` of eight).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

std::pair<std::string, std::string> CertificateDlgLayout();
const std::vector<SFrontDoorPicture>& CertificateDlgPictures();

constexpr uint32_t kCertificatePanelColour = 0xFF3A2450u;
constexpr uint32_t kCertificateKoreanColour = 0xFFF0C8D8u;
// Where the dialog's panel stands on the screen, and the name labels inside it.
constexpr int kCertificateX = 100, kCertificateY = 30;
struct SCertificateBox {
    int x, y, w, h;
};
SCertificateBox CertificateNameBox(bool boy); // on the screen

} // namespace testsupport
