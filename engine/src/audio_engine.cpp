/*
 * Records what music and effects would be sounding, without producing sound itself. Starts, pauses
 * and stops are stamped with the game clock, and whether a clip still plays is worked out from its
 * length when somebody asks. Effects sit in a vector sorted by id, and settle marks those that
 * have run out as ended. Methods that touch this state lock mutex_, and helpers such as find,
 * settle and forgetFinished count on the lock being held. Playback commands write their trace line
 * after releasing it.
 */
#include "engine/audio_engine.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/game_clock.h"
#include "engine/trace.h"

namespace engine {
namespace {

// The end time of anything with no known end; a finite clock value never reaches it, so the
// comparisons need no special case.
constexpr double kForever = std::numeric_limits<double>::infinity();

// Every trace line this file emits is spelled here.
constexpr const char* kMusicKind = "music";
constexpr const char* kEffectKind = "effect";

namespace line {
std::string musicPlay(const std::string& file, bool loop) {
  return "play \"" + file + "\" loop=" + (loop ? "1" : "0");
}
constexpr const char* kMusicStop = "stop";
constexpr const char* kMusicPause = "pause";
constexpr const char* kMusicResume = "resume";
std::string volume(float v) {
  char buf[32];
  // %g drops trailing zeros: 0.5 is written as "volume 0.5" and 1 as "volume 1".
  std::snprintf(buf, sizeof buf, "volume %g", static_cast<double>(v));
  return buf;
}
// The loop mark appears only for looping effects, while the music line spells out loop=0 as well.
std::string effectPlay(const std::string& file, unsigned id, bool loop) {
  return "play \"" + file + "\" id=" + std::to_string(id) + (loop ? " loop=1" : "");
}
std::string effectStop(unsigned id) { return "stop id=" + std::to_string(id); }
std::string effectPause(unsigned id) { return "pause id=" + std::to_string(id); }
std::string effectResume(unsigned id) { return "resume id=" + std::to_string(id); }
constexpr const char* kStopAll = "stopAll";
constexpr const char* kPauseAll = "pauseAll";
constexpr const char* kResumeAll = "resumeAll";
}  // namespace line

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Guards the instance pointer. It lives outside the object because the object's own mutex_ does
// not exist before creation or after destruction.
std::mutex gInstanceMutex;

}  // namespace

std::unique_ptr<AudioEngine> AudioEngine::instance_;

AudioEngine* AudioEngine::getInstance() {
  std::lock_guard lock(gInstanceMutex);
  if (!instance_) instance_.reset(new AudioEngine());
  return instance_.get();
}

// Pointers handed out by getInstance dangle after this; a later getInstance builds a new engine
// with empty records.
void AudioEngine::destroyInstance() {
  std::lock_guard lock(gInstanceMutex);
  instance_.reset();
}

// ---- timing ----

double AudioEngine::Playback::endTime() const {
  if (paused || loop) return kForever;
  // A clip of 3 seconds that had played 1.2 seconds before being resumed at 10 ends at 10 + 1.8 =
  // 11.8. The max keeps the end from falling before the resume time.
  return resumedAt + std::max(0.0, length - playedBefore);
}

void AudioEngine::Playback::pause(double now) {
  // A second pause would add the time since resumedAt to playedBefore again, including time spent
  // paused.
  if (paused) return;
  playedBefore += now - resumedAt;
  paused = true;
}

void AudioEngine::Playback::resume(double now) {
  if (!paused) return;
  resumedAt = now;
  paused = false;
}

double AudioEngine::clipLength(const std::string& file) const {
  auto it = clipLengths_.find(file);
  // Files without a set length get the default, so an unknown clip still ends.
  return it == clipLengths_.end() ? kDefaultClipLength : it->second;
}

// Nothing runs when a clip ends, so the change to ended happens when the effect is next looked at.
// The recorded end is the computed one, not now: a 2 second clip started at 5 and first checked at
// 9 is stored as ended at 7. Paused and stopped effects are left as they are.
void AudioEngine::settle(Effect& e, double now) {
  if (e.info.state != EffectInfo::State::kPlaying) return;
  double end = e.playback.endTime();
  if (now >= end) {
    e.info.state = EffectInfo::State::kEnded;
    e.info.endTime = end;
  }
}

// Works on a copy so const queries can report a current state without changing the record. For
// live effects endTime is a forecast, infinite while paused or looping; for finished ones it is
// the stored time.
EffectInfo AudioEngine::snapshot(const Effect& e, double now) {
  Effect copy = e;
  settle(copy, now);
  if (copy.info.state == EffectInfo::State::kPlaying ||
      copy.info.state == EffectInfo::State::kPaused) {
    copy.info.endTime = copy.playback.endTime();
  }
  return copy.info;
}

// The binary search needs effects_ in rising id order, which playEffect keeps by appending and
// forgetFinished by preserving order. The pointer holds only until the vector next changes. An
// unknown or already forgotten id gives null.
AudioEngine::Effect* AudioEngine::find(unsigned id) {
  auto it = std::lower_bound(effects_.begin(), effects_.end(), id,
                             [](const Effect& e, unsigned wanted) { return e.info.id < wanted; });
  return it == effects_.end() || it->info.id != id ? nullptr : &*it;
}

const AudioEngine::Effect* AudioEngine::find(unsigned id) const {
  // The non-const version changes nothing, so the search can be shared.
  return const_cast<AudioEngine*>(this)->find(id);
}

// Bounds the record by dropping finished effects beyond kFinishedEffectsKept; playing and paused
// ones are not dropped. If 4 were kept, 10 live and 7 finished effects would lose the 3 oldest
// finished ones, leaving 14, and the next pass would come at max(8, 14 + 2) = 16 entries.
void AudioEngine::forgetFinished(double now) {
  std::size_t finished = 0;
  for (Effect& e : effects_) {
    settle(e, now);
    finished += e.info.state == EffectInfo::State::kEnded ||
                e.info.state == EffectInfo::State::kStopped;
  }
  std::size_t excess = finished > kFinishedEffectsKept ? finished - kFinishedEffectsKept : 0;
  // In id order, so the oldest finished ones go; the rest keep their order.
  std::size_t out = 0;
  // Compacts in place in one pass: out is where the next survivor goes and never passes i, so no
  // unread entry is overwritten.
  for (std::size_t i = 0; i < effects_.size(); ++i) {
    const EffectInfo::State state = effects_[i].info.state;
    if (excess > 0 && (state == EffectInfo::State::kEnded || state == EffectInfo::State::kStopped)) {
      --excess;
      continue;
    }
    // Skips moving an element onto itself, which happens until the first one is dropped.
    if (out != i) effects_[out] = std::move(effects_[i]);
    ++out;
  }
  effects_.erase(effects_.begin() + static_cast<std::ptrdiff_t>(out), effects_.end());
  // Half a batch past what is left, but never before twice the kept ones: while few are live
  // the record stays within the room it first took.
  forgetAt_ = std::max(2 * kFinishedEffectsKept, effects_.size() + kFinishedEffectsKept / 2);
}

bool AudioEngine::musicSounding(double now) const {
  // musicState_ stays kPlaying after a track runs out, so the state alone is not enough and the
  // end time is checked too.
  return musicState_ == MusicState::kPlaying && now < music_.endTime();
}

// ---- music ----

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  {
    std::lock_guard lock(mutex_);
    musicFile_ = file;
    musicState_ = MusicState::kPlaying;
    // Starts from the beginning even if the same file is already playing. The clip length is
    // copied in, so later setClipLength calls do not affect this run.
    music_ = Playback{clipLength(file), loop, false, gameclock::now(), 0};
  }
  trace(kMusicKind, line::musicPlay(file, loop));
}

void AudioEngine::stopBackgroundMusic() {
  {
    std::lock_guard lock(mutex_);
    musicState_ = MusicState::kNone;
    musicFile_.clear();
  }
  trace(kMusicKind, line::kMusicStop);
}

void AudioEngine::pauseBackgroundMusic() {
  {
    std::lock_guard lock(mutex_);
    // A track that has already run out must not become paused, or getCurrentMusic would report it
    // as current again.
    if (musicSounding(gameclock::now())) {
      musicState_ = MusicState::kPaused;
      music_.pause(gameclock::now());
    }
  }
  trace(kMusicKind, line::kMusicPause);
}

void AudioEngine::resumeBackgroundMusic() {
  {
    std::lock_guard lock(mutex_);
    if (musicState_ == MusicState::kPaused) {
      musicState_ = MusicState::kPlaying;
      music_.resume(gameclock::now());
    }
  }
  trace(kMusicKind, line::kMusicResume);
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  std::lock_guard lock(mutex_);
  return musicSounding(gameclock::now());
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  float v = clampVolume(volume);
  {
    std::lock_guard lock(mutex_);
    musicVolume_ = v;
  }
  // Traces the clamped value: a request for 1.5 is logged as volume 1.
  trace(kMusicKind, line::volume(v));
}

float AudioEngine::getBackgroundMusicVolume() const {
  std::lock_guard lock(mutex_);
  return musicVolume_;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
  std::lock_guard lock(mutex_);
  preloadedMusic_.insert(file);
}

bool AudioEngine::isMusicPreloaded(const std::string& file) const {
  std::lock_guard lock(mutex_);
  return preloadedMusic_.contains(file);
}

std::string AudioEngine::getCurrentMusic() const {
  std::lock_guard lock(mutex_);
  double now = gameclock::now();
  // Paused music still counts as current, although isBackgroundMusicPlaying says false for it.
  if (musicState_ == MusicState::kPaused || musicSounding(now)) return musicFile_;
  return {};
}

// ---- effects ----

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
  unsigned id;
  {
    std::lock_guard lock(mutex_);
    double now = gameclock::now();
    // Trimming comes before the new entry is added. The threshold spaces the passes out, so most
    // plays do not pay for a walk over the record.
    if (effects_.size() >= forgetAt_) forgetFinished(now);
    // Taken under the lock together with the push_back, so ids enter the vector in rising order,
    // as find requires.
    id = ++lastId_;
    Effect e;
    e.info = EffectInfo{id, file, loop, pitch, pan, gain, now, kForever, EffectInfo::State::kPlaying};
    e.playback = Playback{clipLength(file), loop, false, now, 0};
    effects_.push_back(std::move(e));
  }
  trace(kEffectKind, line::effectPlay(file, id, loop));
  return id;
}

void AudioEngine::stopEffect(unsigned id) {
  {
    std::lock_guard lock(mutex_);
    double now = gameclock::now();
    if (Effect* e = find(id)) {
      // Settling first keeps a clip that already ran out as ended at its own end time, instead of
      // marking it stopped now.
      settle(*e, now);
      if (e->info.state == EffectInfo::State::kPlaying ||
          e->info.state == EffectInfo::State::kPaused) {
        e->info.state = EffectInfo::State::kStopped;
        e->info.endTime = now;
      }
    }
  }
  // The call is traced even when the id is unknown or the effect was already over.
  trace(kEffectKind, line::effectStop(id));
}

void AudioEngine::pauseEffect(unsigned id) {
  {
    std::lock_guard lock(mutex_);
    double now = gameclock::now();
    if (Effect* e = find(id)) {
      // Without this a clip that had run out would be recorded as paused and could be resumed.
      settle(*e, now);
      if (e->info.state == EffectInfo::State::kPlaying) {
        e->info.state = EffectInfo::State::kPaused;
        e->playback.pause(now);
      }
    }
  }
  trace(kEffectKind, line::effectPause(id));
}

void AudioEngine::resumeEffect(unsigned id) {
  {
    std::lock_guard lock(mutex_);
    // No settle is needed: a paused effect cannot run out.
    if (Effect* e = find(id); e && e->info.state == EffectInfo::State::kPaused) {
      e->info.state = EffectInfo::State::kPlaying;
      e->playback.resume(gameclock::now());
    }
  }
  trace(kEffectKind, line::effectResume(id));
}

void AudioEngine::stopAllEffects() {
  {
    std::lock_guard lock(mutex_);
    // One clock reading serves the whole loop, so the effects stopped here share the same end
    // time.
    double now = gameclock::now();
    for (Effect& e : effects_) {
      settle(e, now);
      if (e.info.state == EffectInfo::State::kPlaying ||
          e.info.state == EffectInfo::State::kPaused) {
        e.info.state = EffectInfo::State::kStopped;
        e.info.endTime = now;
      }
    }
  }
  trace(kEffectKind, line::kStopAll);
}

void AudioEngine::pauseAllEffects() {
  {
    std::lock_guard lock(mutex_);
    double now = gameclock::now();
    for (Effect& e : effects_) {
      settle(e, now);
      if (e.info.state == EffectInfo::State::kPlaying) {
        e.info.state = EffectInfo::State::kPaused;
        e.playback.pause(now);
      }
    }
  }
  trace(kEffectKind, line::kPauseAll);
}

void AudioEngine::resumeAllEffects() {
  {
    std::lock_guard lock(mutex_);
    double now = gameclock::now();
    for (Effect& e : effects_) {
      if (e.info.state == EffectInfo::State::kPaused) {
        e.info.state = EffectInfo::State::kPlaying;
        e.playback.resume(now);
      }
    }
  }
  trace(kEffectKind, line::kResumeAll);
}

void AudioEngine::setEffectsVolume(float volume) {
  float v = clampVolume(volume);
  {
    std::lock_guard lock(mutex_);
    effectsVolume_ = v;
  }
  trace(kEffectKind, line::volume(v));
}

float AudioEngine::getEffectsVolume() const {
  std::lock_guard lock(mutex_);
  return effectsVolume_;
}

void AudioEngine::preloadEffect(const std::string& file) {
  std::lock_guard lock(mutex_);
  preloadedEffects_.insert(file);
}

void AudioEngine::unloadEffect(const std::string& file) {
  std::lock_guard lock(mutex_);
  preloadedEffects_.erase(file);
}

bool AudioEngine::isEffectPreloaded(const std::string& file) const {
  std::lock_guard lock(mutex_);
  return preloadedEffects_.contains(file);
}

void AudioEngine::setClipLength(const std::string& file, double seconds) {
  std::lock_guard lock(mutex_);
  // Applies to plays started afterwards, since each playback carries its own copy. Negative
  // lengths become 0, which makes a clip that does not loop end at once.
  clipLengths_[file] = std::max(0.0, seconds);
}

void AudioEngine::clearClipLengths() {
  std::lock_guard lock(mutex_);
  clipLengths_.clear();
}

// ---- queries ----

std::optional<EffectInfo> AudioEngine::getEffect(unsigned id) const {
  std::lock_guard lock(mutex_);
  const Effect* e = find(id);
  if (!e) return std::nullopt;
  return snapshot(*e, gameclock::now());
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
  std::lock_guard lock(mutex_);
  const Effect* e = find(id);
  return e && snapshot(*e, gameclock::now()).state == EffectInfo::State::kPlaying;
}

std::vector<EffectInfo> AudioEngine::playingEffects() const {
  std::lock_guard lock(mutex_);
  double now = gameclock::now();
  std::vector<EffectInfo> out;
  for (const Effect& e : effects_) {
    // Cheap filter first: only effects recorded as playing can still be playing.
    if (e.info.state != EffectInfo::State::kPlaying) continue;
    // An effect recorded as playing may have run out since it was last settled; the snapshot finds
    // that out.
    EffectInfo info = snapshot(e, now);
    if (info.state == EffectInfo::State::kPlaying) out.push_back(std::move(info));
  }
  return out;
}

std::vector<EffectInfo> AudioEngine::allEffects() const {
  std::lock_guard lock(mutex_);
  double now = gameclock::now();
  std::vector<EffectInfo> out;
  out.reserve(effects_.size());
  for (const Effect& e : effects_) out.push_back(snapshot(e, now));
  return out;
}

}  // namespace engine
