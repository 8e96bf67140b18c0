#pragma once

#include <QSlider>

#include "panel_settings.h"

namespace talmun {

// The measured-value slider, 0..100. It raises OnChange the way a desktop track bar notifies
// its owner: at every change of the position (each move while dragging, each key press, each
// click in the channel) and once more when the drag, key press or click ends, also when the
// position stayed the same.
class TTrackBar : public QSlider {
    Q_OBJECT

  public:
    explicit TTrackBar(QWidget* parent = nullptr);
    // A track bar with other settings than the measured-value slider's.
    TTrackBar(const SliderSettings& settings, QWidget* parent);

  signals:
    void OnChange();

  protected:
    void sliderChange(SliderChange change) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    SliderSettings settings_;
    bool notifying_ = false;  // OnChange is raised only after construction
    bool keyHeld_ = false;
};

}  // namespace talmun
