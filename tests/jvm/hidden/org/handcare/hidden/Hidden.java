package org.handcare.hidden;

// Not on the VM's class path: reachable only through a loader that the test installs.
public final class Hidden {
  private Hidden() {}

  public static int answer() {
    return 42;
  }
}
