package com.vintaro.sdk;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the advertising SDK, and notes what it is told. */
public class VintaroBridge {
    private static final List<String> calls = new ArrayList<>();

    public static void ShowAlertAD() { calls.add("ShowAlertAD"); }
    public static void IconAdShow() { calls.add("IconAdShow"); }
    public static void moreApps() { calls.add("moreApps"); }
    public static void interstitialAd() { calls.add("interstitialAd"); }
    public static void bannerAdTop() { calls.add("bannerAdTop"); }
    public static void bannerAdBottom() { calls.add("bannerAdBottom"); }
    public static void hideBanner() { calls.add("hideBanner"); }
    public static void rectangleBannerHide() { calls.add("rectangleBannerHide"); }
    public static void showRectangleBanner(int position) { calls.add("showRectangleBanner " + position); }
    public static void showIconAd(int left, int top, int width, int height) {
        calls.add("showIconAd " + left + " " + top + " " + width + " " + height);
    }
    public static String isAlertLoaded() { calls.add("isAlertLoaded"); return "YES"; }
    public static String isIconLoaded() { calls.add("isIconLoaded"); return "YES"; }
    public static String bannerHeight() { return "90"; }

    public static String takeCalls() {
        String all = String.join(",", calls);
        calls.clear();
        return all;
    }
    public static String nothing() { return null; }
    public static void fail() { throw new IllegalStateException(); }
}
