#pragma once

namespace platform::ui {

// The screen's mouse pointer: one application-wide override cursor. Setting Default removes it;
// setting another pointer replaces the one in force, so overrides never pile up.
enum class Pointer : int {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    Size = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll = 15,
};

void setMousePointer(Pointer pointer);
Pointer mousePointer();

// Shows the hourglass for its lifetime and then puts back the pointer that was in force before,
// on every way out of the scope.
class HourglassGuard {
public:
    HourglassGuard();
    ~HourglassGuard();
    HourglassGuard(const HourglassGuard&) = delete;
    HourglassGuard& operator=(const HourglassGuard&) = delete;

private:
    Pointer previous_;
};

}  // namespace platform::ui
