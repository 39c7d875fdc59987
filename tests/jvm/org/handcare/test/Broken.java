package org.handcare.test;

// Its static initializer throws, so looking up any of its methods fails.
public final class Broken {
  static final int VALUE = Integer.parseInt("not a number");

  private Broken() {}

  public static int value() {
    return VALUE;
  }
}
