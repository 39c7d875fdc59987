#pragma once
// Where the Java part keeps the classes the native side calls. The package paths are build
// settings of the Java part: change them here and nowhere else. The bridge package is
// com.brindlewick.<engine>.jni; its native methods are exported under JNI names made from it.

// The engine's short name in the bridge package (a plain word: it is pasted into the JNI
// export names, where an underscore would need escaping).
#define BRIDGE_ENGINE_NAME kettle

#define BRIDGE_STRINGIFY_(x) #x
#define BRIDGE_STRINGIFY(x) BRIDGE_STRINGIFY_(x)

namespace javaclass {

// The engine's application package: the host activity and the Java sound manager.
inline constexpr const char* kAppActivity = "org/" BRIDGE_STRINGIFY(BRIDGE_ENGINE_NAME) "/app/AppActivity";
inline constexpr const char* kMediaManager = "org/" BRIDGE_STRINGIFY(BRIDGE_ENGINE_NAME) "/app/MediaManager";
// The engine's library package: the advert activity and the engine's GL surface view.
inline constexpr const char* kQebActivity = "org/" BRIDGE_STRINGIFY(BRIDGE_ENGINE_NAME) "/lib/QebActivity";
inline constexpr const char* kGLSurfaceView =
    "org/" BRIDGE_STRINGIFY(BRIDGE_ENGINE_NAME) "/lib/KettleGLSurfaceView";
// The bridge package: file deletion, rating, taskbar callback and the native methods.
inline constexpr const char* kAndroidJNI =
    "com/brindlewick/" BRIDGE_STRINGIFY(BRIDGE_ENGINE_NAME) "/jni/AndroidJNI";

}  // namespace javaclass
