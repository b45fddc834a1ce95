/*
 * Passes each request to a static Java method of one bridge class, by name and JNI signature.
 * Commands go through tell, questions through ask, and those with numbers straight to call_sdk.
 * The strings must match the Java side exactly, and they often differ from the C++ names.
 */
#include "ads/vintaro.h"

#include <array>
#include <sstream>

#include "engine/engine.h"

namespace sudsholm {
namespace {

// A call that yields no value becomes an empty string, so a "YES" question is answered with false
// and a height with 0. The signature must agree with the number and type of the arguments.
std::string call_sdk(const char* method, const char* signature, std::span<const std::int32_t> arguments = {}) {
    const engine::StaticMethod target{"com/vintaro/sdk/VintaroBridge", method, signature};
    return engine::game_loop().static_calls().call(target, arguments).value_or("");
}

void tell(const char* method) {
    call_sdk(method, "()V");
}

std::string ask(const char* method) {
    return call_sdk(method, "()Ljava/lang/String;");
}

}  // namespace

void Vintaro::ShowAlertAD() {
    tell("ShowAlertAD");
}

bool Vintaro::isAlertADLoaded() {
    return ask("isAlertLoaded") == "YES";
}

void Vintaro::ShowIconAD() {
    tell("IconAdShow");
}

bool Vintaro::isIconADLoaded() {
    return ask("isIconLoaded") == "YES";
}

void Vintaro::showIconAd(float x, float y, float width, float height) {
    const engine::PixelBox box = engine::game_loop().to_pixels({x, y}, {width, height});
    call_sdk("showIconAd", "(IIII)V", std::array{box.left, box.top, box.width, box.height});
}

// Hides the icon with the call that shows it, by asking for a box of no size.
void Vintaro::hideIconAd() {
    showIconAd(0, 0, 0, 0);
}

std::int32_t Vintaro::getBannerHeight() {
    std::int32_t height = 0;
    // Reads the leading whole number: "50px" gives 50, while empty or other text gives 0. A minus
    // sign is accepted, so the result can be negative.
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

void Vintaro::showBannerAdsTop() {
    tell("bannerAdTop");
}

void Vintaro::showBannerAdsBottom() {
    tell("bannerAdBottom");
}

void Vintaro::hideBannerAds() {
    tell("hideBanner");
}

void Vintaro::showRectangleBanner(rectangleBannerPostion position) {
    call_sdk("showRectangleBanner", "(I)V", std::array{static_cast<std::int32_t>(position)});
}

void Vintaro::hideRectangleBanner() {
    tell("rectangleBannerHide");
}

void Vintaro::showMoreApps() {
    tell("moreApps");
}

void Vintaro::showInterstitialAds() {
    tell("interstitialAd");
}

}  // namespace sudsholm
