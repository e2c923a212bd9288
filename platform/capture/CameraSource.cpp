#include "platform/capture/CameraSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <QWidget>

namespace platform::capture {

namespace {

// The camera through Qt Multimedia: the capture session draws into a video widget laid into the
// box, and the widget's sink keeps the last frame for grab().
class QtCameraSource : public CameraSource {
public:
    ~QtCameraSource() override { stop(); }

    QStringList devices() const override {
        QStringList names;
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            names << d.description().trimmed();
        return names;
    }

    bool start(int index, QWidget& box) override {
        stop();
        const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
        if (index < 0 || index >= inputs.size()) {
            error_ = noDeviceText();
            return false;
        }
        camera_ = std::make_unique<QCamera>(inputs.at(index));
        video_ = new QVideoWidget(&box);
        video_->setAspectRatioMode(Qt::IgnoreAspectRatio);  // scaled to the box
        if (!box.layout()) {
            auto* layout = new QVBoxLayout(&box);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        box.layout()->addWidget(video_);
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setCamera(camera_.get());
        session_->setVideoOutput(video_);
        QObject::connect(video_->videoSink(), &QVideoSink::videoFrameChanged, video_,
                         [this](const QVideoFrame& frame) { last_ = frame; });
        camera_->start();
        if (camera_->error() != QCamera::NoError || !camera_->isActive()) {
            error_ = camera_->errorString().isEmpty()
                         ? QStringLiteral("Não foi possível conectar ao dispositivo de captura.")
                         : camera_->errorString();
            stop();
            return false;
        }
        video_->show();
        return true;
    }

    void stop() override {
        if (camera_) camera_->stop();
        session_.reset();
        camera_.reset();
        delete video_;
        video_ = nullptr;
        last_ = QVideoFrame();
    }

    bool isActive() const override { return camera_ && camera_->isActive(); }

    QImage grab() override {
        if (!last_.isValid()) return {};
        const QImage image = last_.toImage();
        if (image.isNull()) return {};
        return image.scaled(FrameWidth, FrameHeight, Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    }

    QString errorText() const override { return error_; }

private:
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QMediaCaptureSession> session_;
    QVideoWidget* video_ = nullptr;
    QVideoFrame last_;
    QString error_;
};

CameraSourceFactory& factory() {
    static CameraSourceFactory f;
    return f;
}

}  // namespace

QString noDeviceText() {
    return QStringLiteral(
        "Nenhum dispositivo de captura de vídeo foi encontrado. Use \"Importar\" para tomar a "
        "foto de um arquivo.");
}

std::unique_ptr<CameraSource> createCameraSource() {
    if (factory()) return factory()();
    return std::make_unique<QtCameraSource>();
}

void setCameraSourceFactory(CameraSourceFactory f) { factory() = std::move(f); }

}  // namespace platform::capture
