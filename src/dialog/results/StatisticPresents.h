#pragma once
// The parts of the festival presents window that both results dialogs share.
#include <cstdint>
#include <string>

namespace Ctl2D {
class CCtlBase;
}

constexpr int32_t kSmallRedBag = 100965;
constexpr int32_t kBigRedBag = 100966;

void HideOff(Ctl2D::CCtlBase* control);
void ShowOn(Ctl2D::CCtlBase* control);
// The equipped red bag's preview and notices (event 1) or the chocolate notice (event 2); the
// notices are hidden first.
void ShowEventNotices(int eventKind, int32_t redBagItem, int32_t smallBags, int32_t bigBags, int32_t chocolates,
                      uint8_t sex);
// A row's two red-bag buttons by the equipped bag.
void SetRedBagButtons(Ctl2D::CCtlBase* small, Ctl2D::CCtlBase* big, int32_t redBagItem);
// The red-bag button `name` ("redbaoS3"): its 0-based row and its size; false (and a log entry)
// when the name gives no size or no row 1..6.
bool RedBagButton(const char* name, int* row, bool* small);
// Sends 2106 for the bag to the receiver and lowers the count shown in `RedBagNum` or
// `FatRedBagNum`.
void SendRedBag(bool small, const std::string& receiver, int32_t& count);
