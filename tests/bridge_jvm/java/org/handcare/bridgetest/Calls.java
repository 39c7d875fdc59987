package org.handcare.bridgetest;

import java.util.ArrayList;
import java.util.List;

// Every call the native side makes into the app's classes, in order, as "Class.method args".
public final class Calls {
  private static final List<String> calls = new ArrayList<>();
  private static boolean throwNext;

  private Calls() {}

  public static synchronized void record(String call) {
    calls.add(call);
    if (throwNext) {
      throwNext = false;
      throw new IllegalStateException("refused " + call);
    }
  }

  public static synchronized String take() {
    String all = String.join("|", calls);
    calls.clear();
    return all;
  }

  // The next recorded call throws after it is recorded.
  public static synchronized void throwOnNextCall() {
    throwNext = true;
  }
}
