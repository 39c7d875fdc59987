package org.handcare.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.List;

// Static methods for the native tests to call; each call is recorded so the test can read
// back what Java received.
public final class Probe {
  private static final List<String> calls = new ArrayList<>();
  private static Thread lastThread;

  private Probe() {}

  private static synchronized void record(String call) {
    calls.add(call);
  }

  public static synchronized String takeCalls() {
    String all = String.join("|", calls);
    calls.clear();
    return all;
  }

  public static void ping() {
    record("ping");
  }

  public static void sound(String file, float volume, boolean loop) {
    record("sound " + file + " " + volume + " " + loop);
  }

  public static int add(int a, int b) {
    record("add " + a + " " + b);
    return a + b;
  }

  public static String wide(long a, double b) {
    return a + " " + b;
  }

  public static boolean isEven(int v) {
    return v % 2 == 0;
  }

  public static float half(float v) {
    return v / 2;
  }

  public static String echo(String s) {
    return s;
  }

  // The text as Java sees it: its UTF-16 code units in hex.
  public static String units(String s) {
    StringBuilder b = new StringBuilder();
    for (int i = 0; i < s.length(); i++) {
      if (i > 0) b.append(' ');
      b.append(Integer.toHexString(s.charAt(i)));
    }
    return b.toString();
  }

  public static String sample() {
    return "\u00e9\ud83d\ude00\u0000x";
  }

  public static String nothing() {
    return null;
  }

  public static Object makeList() {
    List<String> list = new ArrayList<>();
    list.add("a");
    return list;
  }

  public static String describe(Object o) {
    return String.valueOf(o);
  }

  public static void fail() {
    throw new IllegalStateException("probe failure");
  }

  public static int failInt() {
    throw new IllegalStateException("probe int failure");
  }

  public static String failString() {
    throw new IllegalStateException("probe string failure");
  }

  public static synchronized void rememberThread() {
    lastThread = Thread.currentThread();
    record("thread");
  }

  public static synchronized boolean lastThreadAlive() {
    return lastThread != null && lastThread.isAlive();
  }

  public static synchronized boolean lastThreadIsCurrent() {
    return lastThread == Thread.currentThread();
  }

  // Makes a loader that also sees `jar` the context class loader of the calling thread.
  public static void useLoader(String jar) throws Exception {
    URL[] urls = {new File(jar).toURI().toURL()};
    Thread.currentThread().setContextClassLoader(new URLClassLoader(urls, Probe.class.getClassLoader()));
  }

  public static void useSystemLoader() {
    Thread.currentThread().setContextClassLoader(ClassLoader.getSystemClassLoader());
  }
}
