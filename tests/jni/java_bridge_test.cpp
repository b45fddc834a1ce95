#include "ads/vintaro.h"
#include "engine/jni/java_calls.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

JavaVM* start_machine() {
    // Kept in strings because `JavaVMOption` wants writable characters; they must outlive the
    // creation below.
    std::string class_path = "-Djava.class.path=" SUDSHOLM_TEST_JAR;
    std::string checked = "-Xcheck:jni";
    std::array options{JavaVMOption{class_path.data(), nullptr}, JavaVMOption{checked.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK) throw std::runtime_error("cannot start Java");
    return machine;
}

class JavaBridge : public testing::Test {
protected:
    // A process can start only one.
    static JavaVM& machine() {
        static JavaVM* const started = start_machine();
        return *started;
    }

    std::optional<std::string> call(const char* method, const char* signature) const {
        return java->call({"com/vintaro/sdk/VintaroBridge", method, signature}, {});
    }

    // Must stay declared before `player`, whose initialiser reads it.
    std::shared_ptr<JavaCalls> java = std::make_shared<JavaCalls>(machine());
    Player player{{.static_calls = java}};
};

TEST_F(JavaBridge, EveryOperationReachesItsMethod) {
    Vintaro::ShowAlertAD();
    Vintaro::ShowIconAD();
    Vintaro::showMoreApps();
    Vintaro::showInterstitialAds();
    Vintaro::showBannerAdsTop();
    Vintaro::showBannerAdsBottom();
    Vintaro::hideBannerAds();
    Vintaro::showRectangleBanner(rectangleBannerPostion::usual);
    Vintaro::hideRectangleBanner();
    Vintaro::showIconAd(77, 99, 100, 80);
    Vintaro::hideIconAd();
    EXPECT_TRUE(Vintaro::isAlertADLoaded());
    EXPECT_TRUE(Vintaro::isIconADLoaded());
    EXPECT_EQ(Vintaro::getBannerHeight(), 90);
    // The Java names differ from the C++ ones, and reading the height leaves no note. The icon's
    // top is 768 - 99 - 80 / 2 = 629; hiding it sends a box of size 0.
    EXPECT_EQ(call("takeCalls", "()Ljava/lang/String;"),
              "ShowAlertAD,IconAdShow,moreApps,interstitialAd,bannerAdTop,bannerAdBottom,hideBanner,"
              "showRectangleBanner 1,rectangleBannerHide,showIconAd 27 629 100 80,showIconAd 0 768 0 0,"
              "isAlertLoaded,isIconLoaded");
}

TEST_F(JavaBridge, WhatIsMissingOrThrowsLeavesTheMachineUsable) {
    EXPECT_EQ(call("nothing", "()Ljava/lang/String;"), "");
    // A failed call gives no value, unlike the empty string above.
    EXPECT_EQ(call("fail", "()V"), std::nullopt);
    EXPECT_EQ(call("moreApps", "(J)V"), std::nullopt);
    EXPECT_EQ(java->call({"no/such/Class", "moreApps", "()V"}, {}), std::nullopt);
    // A Java exception left pending would spoil later calls, so a normal one must still work.
    EXPECT_EQ(Vintaro::getBannerHeight(), 90);
}

}  // namespace
}  // namespace sudsholm
