#pragma once
// The spin wheel's kept values as the wheel (PickerSpinner), its video (SpinWheelVideoAds), the
// free spin's countdown (Offers) and the spin reminder (Notification) read them: the next free
// spin's time "SpinnerTime" (text) and the day's count of videos watched.
namespace orchava::spinner {

inline constexpr const char* kTimePattern = "MM/dd/yyyy HH:mm:ss";
// A paid spin makes the next free one due this long after it.
inline constexpr double kNextSpinSeconds = 3 * 3600;
inline constexpr const char* kVideoCount = "SpinnerWatchVideoCount";

}  // namespace orchava::spinner
