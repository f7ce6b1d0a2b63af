// The certificate's tables: the item each lovers' ring shows, and the background each
// certificate item chooses.
#include "dialog/lovers/CertificateDlg.h"

namespace {
// Rings 1 to 15 (index 0 unused).
constexpr int32_t kCertificateRingItem[CCertificateDlg::kRings + 1] = {
    0, 1421, 1423, 1422, 1424, 1425, 1426, 2532, 12848, 13765, 16422, 21540, 30561, 30563, 30565, 30567,
};
// Uses the same picture as item 101271 but places it at (177, 74) instead of (162, 73).
constexpr CCertificateDlg::STheme kDefaultTheme = {0, "BGKoreanWedding.an", 0, 0, 177, 74};
} // namespace

// With 0 frames the second column is a whole file name and the period is unused; otherwise it is a
// prefix. Item 102048 plays 13 frames of 300 ms, 3.9 seconds a round. kThemes must equal the
// number of rows: a spare zeroed row would match item 0 and hand out a null picture.
const CCertificateDlg::STheme CCertificateDlg::kCertificateTheme[kThemes] = {
    {101271, "BGKoreanWedding.an", 0, 0, 162, 73},
    {101272, "BGHappyDuo.an", 0, 0, 155, 73},
    {101295, "hkt", 4, 200, 155, 34},
    {101296, "meiweibing.an", 0, 0, 164, 34},
    {101297, "bear", 8, 400, 147, 32},
    {101298, "sun.an", 0, 0, 157, 49},
    {101299, "10299_", 8, 300, 147, 32},
    {101300, "10030_", 7, 400, 152, 45},
    {101301, "10301_", 9, 400, 154, 32},
    {101302, "10302_", 8, 400, 154, 32},
    {101303, "101303_", 6, 300, 154, 32},
    {101304, "101304_", 7, 300, 154, 32},
    {101315, "101315_", 7, 300, 154, 34},
    {101316, "101316_", 7, 300, 154, 34},
    {101318, "101318_", 6, 300, 154, 34},
    {101319, "101319_", 8, 300, 154, 34},
    {102033, "102033_", 10, 300, 154, 34},
    {102034, "102034_", 10, 300, 154, 34},
    {102048, "102048_", 13, 300, 154, 34},
    {102049, "102049_", 12, 300, 154, 34},
};

// The result refers to static data, so callers may keep the reference.
const CCertificateDlg::STheme& CCertificateDlg::ThemeOf(int32_t item)
{
    for (const STheme& theme : kCertificateTheme)
        if (theme.item == item)
            return theme;
    return kDefaultTheme;
}

int32_t CCertificateDlg::RingItemOf(int ring)
{
    // The range is tested before the table is indexed: ring 8 gives 12848, while 0 and 16 give 0.
    return ring >= 1 && ring <= kRings ? kCertificateRingItem[ring] : 0;
}
