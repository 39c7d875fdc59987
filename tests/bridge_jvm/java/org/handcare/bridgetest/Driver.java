package org.handcare.bridgetest;

import com.brindlewick.kettle.jni.AndroidJNI;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicReference;

// What the app's Java part does with the native side, for the native tests to trigger.
public final class Driver {
  private Driver() {}

  public static void load(String path) {
    System.load(path);
  }

  // One call of each value-carrying native method.
  public static void sendAll() {
    AndroidJNI.getMorePath("/data/more.png");
    AndroidJNI.isMoreAppShowFromService(true);
    AndroidJNI.isshowFullAdAtLevelScreenFromService(true);
    AndroidJNI.FullAdClosedCallback(true);
    AndroidJNI.getMoreAppImgPath(new String[] {"a.png", "b.png"}, new String[] {"u1"});
    AndroidJNI.getMoreAppBtnImgPath(new String[] {"btn.png"}, new String[] {"u2", "u3"});
    AndroidJNI.getMoreAppExtras(new int[] {7, 9});
    AndroidJNI.ScaleMyView("85");
  }

  // Null where the Java part might hand over nothing.
  public static void sendNulls() {
    AndroidJNI.getMorePath(null);
    AndroidJNI.getMoreAppImgPath(null, new String[] {null, "x"});
    AndroidJNI.getMoreAppBtnImgPath(new String[] {}, null);
    AndroidJNI.getMoreAppExtras(null);
    AndroidJNI.ScaleMyView(null);
  }

  public static void sendOff() {
    AndroidJNI.isMoreAppShowFromService(false);
    AndroidJNI.isshowFullAdAtLevelScreenFromService(false);
    AndroidJNI.FullAdClosedCallback(false);
  }

  // Text outside ASCII, one character outside the BMP.
  public static void sendWidePath() {
    AndroidJNI.getMorePath("/data/\u00dcber \ud83d\ude00.png");
  }

  public static void pause() {
    AndroidJNI.PauseView();
  }

  public static void resume() {
    AndroidJNI.ResumeView();
  }

  // `threads` threads at once, each making `rounds` rounds of the value-carrying calls with
  // values of its own; then one last round from this thread with `path`. Returns the number
  // of native calls; a thread that failed is rethrown here.
  public static long hammer(int threads, int rounds, String path) throws Exception {
    CountDownLatch start = new CountDownLatch(1);
    AtomicReference<Throwable> failure = new AtomicReference<>();
    List<Thread> all = new ArrayList<>();
    for (int t = 0; t < threads; ++t) {
      final int id = t;
      Thread thread = new Thread(() -> {
        try {
          start.await();
          for (int i = 0; i < rounds; ++i) {
            String mine = "/none/" + id + "/" + i + "/a-path-long-enough-to-live-on-the-heap.png";
            AndroidJNI.getMorePath(mine);
            AndroidJNI.isMoreAppShowFromService((i & 1) == 0);
            AndroidJNI.isshowFullAdAtLevelScreenFromService((i & 2) == 0);
            AndroidJNI.FullAdClosedCallback((i & 4) == 0);
            AndroidJNI.getMoreAppImgPath(new String[] {mine, mine + id}, new String[] {mine});
            AndroidJNI.getMoreAppBtnImgPath(new String[] {mine}, new String[] {});
            AndroidJNI.getMoreAppExtras(new int[] {id, i, id + i});
            AndroidJNI.ScaleMyView(Integer.toString(i));
            AndroidJNI.PauseView();
            AndroidJNI.ResumeView();
          }
        } catch (Throwable e) {
          failure.compareAndSet(null, e);
        }
      }, "bridge-hammer-" + t);
      all.add(thread);
      thread.start();
    }
    start.countDown();
    for (Thread thread : all) thread.join();
    Throwable e = failure.get();
    if (e != null) throw new Exception("a calling thread failed", e);
    AndroidJNI.getMorePath(path);
    AndroidJNI.isMoreAppShowFromService(true);
    AndroidJNI.getMoreAppExtras(new int[] {4, 5, 6});
    AndroidJNI.getMoreAppImgPath(new String[] {"last.png"}, new String[] {"last-url"});
    AndroidJNI.ScaleMyView("49");
    // Another thread's pause may have come after this one's resume.
    AndroidJNI.ResumeView();
    return (long) threads * rounds * 10 + 6;
  }
}
