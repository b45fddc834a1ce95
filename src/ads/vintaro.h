// The bridge to the advertising SDK on the host's side. Without one, nothing is loaded and nothing is shown.
#pragma once

#include <cstdint>

namespace sudsholm {

enum class rectangleBannerPostion : std::int32_t { usual = 1 };

class Vintaro {
public:
    Vintaro() = delete;

    static void ShowAlertAD();
    static bool isAlertADLoaded();

    // Where the SDK chooses to put it.
    static void ShowIconAD();
    static bool isIconADLoaded();
    // In a box around (x, y), in design units.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();

    // In window pixels, 0 while there is no banner. It may be any value at all.
    static std::int32_t getBannerHeight();
    static void showBannerAdsTop();
    static void showBannerAdsBottom();
    static void hideBannerAds();

    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();

    static void showMoreApps();
    static void showInterstitialAds();
};

}  // namespace sudsholm
