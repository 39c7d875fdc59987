package org.kettle.app;

import org.handcare.bridgetest.Calls;

// The host activity's static methods with their device descriptors; each records its call.
public final class AppActivity {
  private AppActivity() {}

  public static void getInstance() { Calls.record("AppActivity.getInstance"); }
  public static void showMore() { Calls.record("AppActivity.showMore"); }
  public static void hideMore() { Calls.record("AppActivity.hideMore"); }
  public static void mainScreenTrue() { Calls.record("AppActivity.mainScreenTrue"); }
  public static void mainScreenFalse() { Calls.record("AppActivity.mainScreenFalse"); }
  public static void adshow() { Calls.record("AppActivity.adshow"); }
  public static void adhide() { Calls.record("AppActivity.adhide"); }
  public static void MoreAppBTNOnClickListenerF() {
    Calls.record("AppActivity.MoreAppBTNOnClickListenerF");
  }
}
