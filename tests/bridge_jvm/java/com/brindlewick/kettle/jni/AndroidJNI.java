package com.brindlewick.kettle.jni;

import org.handcare.bridgetest.Calls;

// The bridge class: what the native side calls here, and the native methods it exports.
public final class AndroidJNI {
  private AndroidJNI() {}

  public static void deleteFile(String name) { Calls.record("AndroidJNI.deleteFile " + name); }
  public static void rateThisApp() { Calls.record("AndroidJNI.rateThisApp"); }
  public static void taskbarRemoveCallback() { Calls.record("AndroidJNI.taskbarRemoveCallback"); }

  public static native void getMorePath(String path);
  public static native void isMoreAppShowFromService(boolean show);
  public static native void isshowFullAdAtLevelScreenFromService(boolean show);
  public static native void PauseView();
  public static native void ResumeView();
  public static native void FullAdClosedCallback(boolean closed);
  public static native void getMoreAppImgPath(String[] paths, String[] urls);
  public static native void getMoreAppBtnImgPath(String[] paths, String[] urls);
  public static native void getMoreAppExtras(int[] values);
  public static native void ScaleMyView(String value);
}
