package org.kettle.lib;

import org.handcare.bridgetest.Calls;

// The engine's GL surface view: its multi-touch switch.
public final class KettleGLSurfaceView {
  private KettleGLSurfaceView() {}

  public static void multitouchon() { Calls.record("KettleGLSurfaceView.multitouchon"); }
  public static void multitouchoff() { Calls.record("KettleGLSurfaceView.multitouchoff"); }
}
