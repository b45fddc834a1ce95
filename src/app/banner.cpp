/*
 * Keeps layers below the banner and places the icon advertisement to match. The slot's place is
 * remembered in globals, from which restore_icon_ad shows the icon again.
 */
#include "app/banner.h"

#include "ads/vintaro.h"
#include "app/application.h"

namespace sudsholm {
namespace {

constexpr int lowest_real_banner = 21;
constexpr float icon_side = 100;
constexpr Point frame_offset{0, -10};

bool is_icon_ready(bool needs_banner) {
    return Vintaro::isIconADLoaded() && (!needs_banner || Vintaro::getBannerHeight() >= lowest_real_banner);
}

// The SDK draws over the window, so it must be told where the squeezed layer shows the slot.
void show_icon_at(Point slot) {
    // Follows the layer's own squeeze towards the bottom: with a banner of 77 in a window of 770,
    // a slot at y 600 moves down by 60 to 540.
    const double squeezed_by = static_cast<double>(Vintaro::getBannerHeight()) * slot.y / Device_Resosultion_Height;
    Vintaro::showIconAd(slot.x, static_cast<float>(slot.y - squeezed_by), icon_side, icon_side);
}

}  // namespace

void keep_below_banner(Layer& layer) {
    const auto check = [&layer] { Game::GetBannerHeight(layer); };
    check();
    // The loop waits a second before its first check, hence the direct call above. It runs on the
    // layer it refers to, so it ends with it.
    layer.run(delay(1s).then(check).forever());
}

void show_top_banner(Layer& layer) {
    keep_below_banner(layer);
    Vintaro::hideRectangleBanner();
    Vintaro::showBannerAdsTop();
}

void place_icon_ad(Layer& layer, const IconSlot& slot) {
    if (is_icon_ready(slot.needs_banner)) {
        layer.add_sprite("Frame.png", slot.point + frame_offset, {.z = slot.frame_z});
        show_icon_at(slot.point);
    }
    // Stored even when no icon was ready, since one may have loaded by the time it is restored.
    const Point stored = slot.stored_as.value_or(slot.point);
    StoreiconadX = stored.x;
    StoreiconadY = stored.y;
}

void restore_icon_ad() {
    if (is_icon_ready(true)) show_icon_at({StoreiconadX, StoreiconadY});
}

}  // namespace sudsholm
