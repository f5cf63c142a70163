#pragma once

#include "storeimages/ImageFitSheetState.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QSlider;
class QVBoxLayout;
class VeskButtonBase;
class VeskCapsuleTabs;
class VeskLabel;

// The preview canvas of the fit sheet: the output's frame with its fill, the picture where the
// framing puts it, and a drag that moves the framing while filling.
class ImageFitCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ImageFitCanvas(ImageFitSheetState &state, QWidget *parent = nullptr);
    void setImage(std::optional<QImage> image);
    void refresh();

signals:
    void framingChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ImageFitSheetState &m_state;
    std::optional<QImage> m_image;
    std::optional<QPointF> m_pressedAt;
    bool m_dragging = false;
};

// Where the user settles one picture that does not fit its store image kind: the size to make,
// filling (cropping, with zoom and drag) or fitting (with margins), the background, and what the
// result will be. It reports the choice through its three actions and never closes itself: its
// host closes it when no picture waits any more. Escape, or closing the window, cancels.
class ImageFitSheet : public QDialog {
    Q_OBJECT
public:
    using FitAction = std::function<void(const ImageFitJob &job, bool applyToRemaining)>;
    ImageFitSheet(ImageFitRequest request, FitAction onFit, std::function<void()> onSkip,
                  std::function<void()> onCancel, QWidget *parent = nullptr);

    ImageFitSheetState &state() { return m_state; }
    ImageFitCanvas *canvas() const { return m_canvas; }
    QComboBox *sizePicker() const { return m_sizePicker; }
    VeskCapsuleTabs *modeTabs() const { return m_modeTabs; }
    VeskCapsuleTabs *backgroundTabs() const { return m_backgroundTabs; }
    QSlider *zoomSlider() const { return m_zoom; }
    QCheckBox *remainingBox() const { return m_remaining; }
    VeskButtonBase *fitButton() const { return m_fit; }
    VeskButtonBase *skipButton() const { return m_skip; }
    VeskButtonBase *cancelButton() const { return m_cancel; }
    QWidget *zoomGroup() const { return m_zoomGroup; }
    QWidget *backgroundGroup() const { return m_backgroundGroup; }
    QStringList shownWarnings() const;
    bool previewLoaded() const { return m_previewLoaded; }
    // Closes the sheet for the host, without counting as a cancel.
    void finish();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *group(const QString &caption, QVBoxLayout **content);
    void refresh();
    void loadPreview();

    ImageFitSheetState m_state;
    FitAction m_onFit;
    std::function<void()> m_onSkip;
    std::function<void()> m_onCancel;
    bool m_finishing = false;
    bool m_previewLoaded = false;

    ImageFitCanvas *m_canvas = nullptr;
    VeskLabel *m_caption = nullptr;
    VeskLabel *m_sizeText = nullptr;
    QComboBox *m_sizePicker = nullptr;
    VeskCapsuleTabs *m_modeTabs = nullptr;
    QWidget *m_zoomGroup = nullptr;
    QSlider *m_zoom = nullptr;
    VeskLabel *m_zoomText = nullptr;
    QWidget *m_backgroundGroup = nullptr;
    VeskCapsuleTabs *m_backgroundTabs = nullptr;
    VeskButtonBase *m_colorButton = nullptr;
    QVBoxLayout *m_facts = nullptr;
    QVBoxLayout *m_warnings = nullptr;
    QCheckBox *m_remaining = nullptr;
    VeskButtonBase *m_cancel = nullptr;
    VeskButtonBase *m_skip = nullptr;
    VeskButtonBase *m_fit = nullptr;
};
