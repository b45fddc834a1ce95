#include "ads/vintaro.h"
#include "engine/jni/java_calls.h"
#include "support/game_test.h"

namespace sudsholm {
namespace {

// One test, since a process can start only one Java machine.
TEST(JavaBridge, EveryOperationReachesItsMethodInARealMachine) {
    std::string class_path = "-Djava.class.path=" SUDSHOLM_TEST_JAR;
    std::string checked = "-Xcheck:jni";
    std::array options{JavaVMOption{class_path.data(), nullptr}, JavaVMOption{checked.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, &environment, &arguments), JNI_OK);
    const auto java = std::make_shared<JavaCalls>(*machine);
    const auto call = [&](const char* method, const char* signature) {
        return java->call({"com/vintaro/sdk/VintaroBridge", method, signature}, {});
    };
    const Player player({.static_calls = java});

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
    EXPECT_EQ(call("takeCalls", "()Ljava/lang/String;"),
              "ShowAlertAD,IconAdShow,moreApps,interstitialAd,bannerAdTop,bannerAdBottom,hideBanner,"
              "showRectangleBanner 1,rectangleBannerHide,showIconAd 27 629 100 80,showIconAd 0 768 0 0,"
              "isAlertLoaded,isIconLoaded");

    EXPECT_EQ(call("nothing", "()Ljava/lang/String;"), "");
    EXPECT_EQ(call("fail", "()V"), std::nullopt);
    EXPECT_EQ(call("moreApps", "(J)V"), std::nullopt);
    EXPECT_EQ(java->call({"no/such/Class", "moreApps", "()V"}, {}), std::nullopt);
    EXPECT_EQ(Vintaro::getBannerHeight(), 90);
}

}  // namespace
}  // namespace sudsholm
