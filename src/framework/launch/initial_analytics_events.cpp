/*
 * Sends the analytics events that belong to a launch, then watches the focus for new sessions.
 * Losing focus notes the time in lastPauseTime, and gaining it compares that with the clock. Saved
 * flags limit the install and device events to one sending each, while the launch event goes out
 * once in every run.
 */
#include "framework/launch/initial_analytics_events.h"

#include "analytics/analytics_manager.h"
#include "engine/platform/device.h"
#include "framework/game_hooks.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/services/focus_helper.h"
#include "framework/time/date_time_utils.h"

namespace belay::inline framework {
namespace {

// Seconds in the background after which a return is a new session.
constexpr int NewSessionThreshold = 300;

// Each flag is read before its event and set after it. Under a changed key a flag would read false
// again, and the event could be sent a second time.
struct PersistedTypes {
  static constexpr PersistedItem<bool> IsDeviceInfoSent{"is_device_info_sent_new", false};
  static constexpr PersistedItem<bool> IsNewInstallSent{"is_new_install_sent", false};
};

// In epoch seconds, and not saved: a fresh start of the game is reported as a launch instead.
constinit int64_t lastPauseTime = 0;

void CheckForNewSession() {
  const int64_t away = DateTimeUtils::GetSecondsSinceEpochUTC() - lastPauseTime;
  // Exactly 300 seconds away still resumes the old session, and 301 start a new one. A clock set
  // back while away gives a negative number, which also resumes.
  if (away <= NewSessionThreshold) return Log::Debug("Session resumed after {} seconds", away);
  Log::Debug("New session started after {} seconds", away);
  AnalyticsManager::SendEvent("vanu_session_start");
}

// OpenGL ES tells no ids and no memory size; those read 0.
void SendDeviceInfo() {
  const GraphicsInfo& graphics = Device::Graphics();
  // The literals are the same on every device; only the values taken from Device and the user id
  // tell devices apart.
  AnalyticsManager::SendEvent("device_info", {{"graphics_device_id", 0},
                                              {"graphics_device_name", graphics.name},
                                              {"graphics_device_type", "OpenGLES3"},
                                              {"graphics_device_vendor", graphics.vendor},
                                              {"graphics_device_vendor_id", 0},
                                              {"graphics_device_version", graphics.version},
                                              {"graphics_memory_size", 0},
                                              {"graphics_multithreaded", false},
                                              {"graphics_shader_level", 30},
                                              {"max_texture_size", graphics.maxTextureSize},
                                              {"npot_support", "Full"},
                                              {"processor_count", Device::ProcessorCount()},
                                              {"processor_frequency", Device::ProcessorMegahertz()},
                                              {"processor_type", Device::ProcessorName()},
                                              {"rendering_threading_mode", "Direct"},
                                              {"supported_render_target_count", graphics.renderTargetCount},
                                              {"supports_multi_sampled_textures", 0},
                                              {"supports_shadows", true},
                                              {"supports_vibration", Device::SupportsHaptics()},
                                              {"system_memory_size", Device::SystemMemoryMegabytes()},
                                              {"user_id", VanuIdHelper::GetID()}});
}

}  // namespace

void InitialAnalyticsEvents::Init() {
  static bool hasRun = false;
  // LoadingSceneController::Initialize calls this again on each retry. Without the guard every
  // retry would send another launch event and subscribe the focus handlers again.
  if (std::exchange(hasRun, true)) return;

  // The flag alone does not prove a new install, so the player must also be at level 1. A save
  // without the flag at a later level sends nothing and stays unflagged.
  if (!PersistenceManager::Get(PersistedTypes::IsNewInstallSent) && Hooks().levelIndex() == 1) {
    AnalyticsManager::SendEvent("vanu_new_install");
    PersistenceManager::Set(PersistedTypes::IsNewInstallSent, true);
  }
  AnalyticsManager::SendEvent("vanu_app_launch");

  FocusHelper::OnFocusGained.Subscribe(kForever, CheckForNewSession);
  FocusHelper::OnFocusLost.Subscribe(kForever, [] { lastPauseTime = DateTimeUtils::GetSecondsSinceEpochUTC(); });

  if (!PersistenceManager::Get(PersistedTypes::IsDeviceInfoSent)) {
    SendDeviceInfo();
    PersistenceManager::Set(PersistedTypes::IsDeviceInfoSent, true);
  }
}

}  // namespace belay::inline framework
