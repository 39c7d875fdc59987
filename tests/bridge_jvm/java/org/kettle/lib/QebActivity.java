package org.kettle.lib;

import org.handcare.bridgetest.Calls;

// The advert activity.
public final class QebActivity {
  private QebActivity() {}

  public static void showInterstitialAd() { Calls.record("QebActivity.showInterstitialAd"); }
}
