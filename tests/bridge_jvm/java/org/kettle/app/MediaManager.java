package org.kettle.app;

import org.handcare.bridgetest.Calls;

// The Java sound manager's static methods; each records its call.
public final class MediaManager {
  private MediaManager() {}

  public static float getTotalDuration(String file) {
    Calls.record("MediaManager.getTotalDuration " + file);
    return 2.5f;
  }
  public static void startSound(String file, float volume, boolean loop) {
    Calls.record("MediaManager.startSound " + file + " " + volume + " " + loop);
  }
  public static void preLoadSound(String file, float volume, boolean loop) {
    Calls.record("MediaManager.preLoadSound " + file + " " + volume + " " + loop);
  }
  public static void stopSound(String file) { Calls.record("MediaManager.stopSound " + file); }
  public static void changeVolume(String file, float volume) {
    Calls.record("MediaManager.changeVolume " + file + " " + volume);
  }
}
