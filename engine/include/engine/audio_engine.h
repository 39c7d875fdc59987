#pragma once
// Background music and sound effects, addressed by file name. Nothing is heard on this
// machine: every call is recorded, and what a person would hear is traced ("music" and
// "effect" events). Each effect knows when it would end, from a table of clip lengths and
// game time, so tests can ask what is still sounding.
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

struct EffectInfo {
  enum class State {
    kPlaying,
    kPaused,
    kEnded,    // played to its natural end
    kStopped,  // cut by a stop call
  };
  unsigned id = 0;
  std::string file;
  bool loop = false;
  float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
  double startTime = 0;
  // When it ended or will end; +inf while it cannot end by itself (a playing loop, or a
  // paused effect, whose end depends on when it resumes).
  double endTime = 0;
  State state = State::kPlaying;
};

class AudioEngine {
 public:
  // Length of a clip missing from the table, in seconds.
  static constexpr double kDefaultClipLength = 1.0;
  // How many of the effects that ended or were stopped are still remembered; older ones are
  // forgotten, so a long session's record stays the same size. Playing and paused effects are
  // always kept.
  static constexpr std::size_t kFinishedEffectsKept = 512;

  static AudioEngine* getInstance();
  // Drops the instance with its history and clip table; the next getInstance starts afresh.
  static void destroyInstance();

  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  // Starts `file` from its beginning, replacing whatever music was current.
  void playBackgroundMusic(const std::string& file, bool loop = false);
  // Ends the music; afterwards there is no current music.
  void stopBackgroundMusic();
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  // True while music is sounding: not paused, not stopped, not past the end of a one-shot
  // track. A volume of 0 does not count as stopped.
  bool isBackgroundMusicPlaying() const;
  // Clamped to [0, 1].
  void setBackgroundMusicVolume(float volume);
  float getBackgroundMusicVolume() const;
  void preloadBackgroundMusic(const std::string& file);
  bool isMusicPreloaded(const std::string& file) const;
  // The file last started, while it is playing or paused; "" otherwise.
  std::string getCurrentMusic() const;

  // Returns the new effect's id: 1, 2, 3, ... in the order of the calls.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f);
  // An unknown id or an effect that already ended or was stopped is left as it is.
  void stopEffect(unsigned id);
  void pauseEffect(unsigned id);
  void resumeEffect(unsigned id);
  void stopAllEffects();
  void pauseAllEffects();
  // Resumes every paused effect, also those paused one by one.
  void resumeAllEffects();
  // Clamped to [0, 1]; applies to every effect, playing or not.
  void setEffectsVolume(float volume);
  float getEffectsVolume() const;
  void preloadEffect(const std::string& file);
  // Forgets the preload only; effects of that file that are sounding go on.
  void unloadEffect(const std::string& file);
  bool isEffectPreloaded(const std::string& file) const;

  // Clip length in seconds for effects and one-shot music started after the call. Pitch does
  // not change it. Paused time does not count toward the end.
  void setClipLength(const std::string& file, double seconds);
  void clearClipLengths();

  // State and end time as of gameclock::now(); none for an id never given or forgotten.
  std::optional<EffectInfo> getEffect(unsigned id) const;
  bool isEffectPlaying(unsigned id) const;
  // Effects in kPlaying state, by id.
  std::vector<EffectInfo> playingEffects() const;
  // Every effect remembered, by id: all since the instance was made but those forgotten
  // beyond the last kFinishedEffectsKept finished ones.
  std::vector<EffectInfo> allEffects() const;

 private:
  // Game-time bookkeeping shared by music and effects.
  struct Playback {
    double length = kDefaultClipLength;
    bool loop = false;
    bool paused = false;
    double resumedAt = 0;  // game time of the last start or resume
    double playedBefore = 0;  // seconds heard before the last pause
    double endTime() const;  // +inf while paused or looping
    void pause(double now);
    void resume(double now);
  };
  struct Effect {
    EffectInfo info;
    Playback playback;
  };
  enum class MusicState { kNone, kPlaying, kPaused };

  AudioEngine() = default;
  double clipLength(const std::string& file) const;
  // Records the natural end of an effect that reached it by `now`.
  static void settle(Effect& e, double now);
  Effect* find(unsigned id);
  const Effect* find(unsigned id) const;
  static EffectInfo snapshot(const Effect& e, double now);
  // Forgets the oldest finished effects beyond kFinishedEffectsKept.
  void forgetFinished(double now);
  bool musicSounding(double now) const;

  mutable std::mutex mutex_;
  // Ends are settled lazily: on the next change, and computed afresh for every query.
  std::vector<Effect> effects_;  // by id, without the forgotten ones
  unsigned lastId_ = 0;
  // The record's size at which the next forgetting runs: a batch at a time, so a play costs
  // little on average however many effects are live.
  std::size_t forgetAt_ = 2 * kFinishedEffectsKept;
  std::unordered_map<std::string, double> clipLengths_;
  std::unordered_set<std::string> preloadedEffects_;
  std::unordered_set<std::string> preloadedMusic_;
  float effectsVolume_ = 1.0f;
  float musicVolume_ = 1.0f;
  std::string musicFile_;
  MusicState musicState_ = MusicState::kNone;
  Playback music_;

  static std::unique_ptr<AudioEngine> instance_;
};

}  // namespace engine
