#pragma once

// A video-capture device as the photo capture window uses it: the devices there are, a running
// preview inside a box of the window, and the current frame taken as a picture. The program's
// source is the camera through Qt Multimedia; tests install a source of their own.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace platform::capture {

// The size of a taken picture, in pixels.
inline constexpr int FrameWidth = 320;
inline constexpr int FrameHeight = 240;

class CameraSource {
public:
    virtual ~CameraSource() = default;

    // The names of the capture devices, in the system's order; empty when there is none.
    virtual QStringList devices() const = 0;
    // Starts the preview of device `index`, filling `box`; false (errorText() says why) when the
    // device cannot be opened, and then nothing is shown.
    virtual bool start(int index, QWidget& box) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    // The frame on screen now, scaled to FrameWidth x FrameHeight; a null image when the preview
    // shows none yet.
    virtual QImage grab() = 0;
    virtual QString errorText() const = 0;
};

// The message for a window that finds no device.
QString noDeviceText();

// A new source: the camera, unless a test installed a maker of its own.
std::unique_ptr<CameraSource> createCameraSource();
using CameraSourceFactory = std::function<std::unique_ptr<CameraSource>()>;
// An empty maker restores the camera.
void setCameraSourceFactory(CameraSourceFactory factory);

}  // namespace platform::capture
