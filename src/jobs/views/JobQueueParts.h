#pragma once

#include "jobs/IPAJob.h"
#include "kit/VeskPalette.h"
#include "platform/ResultGuard.h"

#include <QImage>
#include <QWidget>

class IPAJobQueue;
class QBoxLayout;
class QVBoxLayout;
class VeskLabel;

// A rounded box of the panel: a fill and an outline, each a palette colour at an opacity.
class JobQueueBox : public QWidget {
    Q_OBJECT
public:
    JobQueueBox(VeskColor fill, double fillOpacity, std::optional<VeskColor> stroke, double strokeOpacity,
                QMargins padding, int spacing, QWidget *parent = nullptr);
    QVBoxLayout *contentLayout() const { return m_layout; }
    void setCornerRadius(double radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_radius = 10;
    VeskColor m_fill;
    double m_fillOpacity;
    std::optional<VeskColor> m_stroke;
    double m_strokeOpacity;
    QVBoxLayout *m_layout;
};

// A one-point line in the hairline colour.
class JobQueueDivider : public QWidget {
    Q_OBJECT
public:
    explicit JobQueueDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The QR image the OTA step wrote next to an artifact, as a small square. It reads the file off
// the GUI thread and shows a placeholder until the picture is there, or when there is none; a
// picture is shown only for the path it was read from.
class JobQueueQRThumbnail : public QWidget {
    Q_OBJECT
public:
    JobQueueQRThumbnail(const QString &path, double size, QWidget *parent = nullptr);
    ~JobQueueQRThumbnail() override;
    QString path() const { return m_path; }
    void setPath(const QString &path);
    // Whether the picture of the current path is shown (tests).
    bool showsImage() const { return !m_image.isNull() && m_loadedPath == m_path; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void load();
    void cancelLoad();

    QString m_path;
    double m_size;
    QImage m_image;
    QString m_loadedPath;
    Generation m_reads;
};

// The result box of a succeeded job: its files, OTA link and QR, store upload and device
// install. The panel asks the queue once per job and artifact whether the artifact can go onto
// a device while the box is on screen. The box is drawn anew at every change of its job, so the
// install popover it opens belongs to the panel, which tells the box whether it is open.
class JobQueueSuccessBox : public JobQueueBox {
    Q_OBJECT
public:
    JobQueueSuccessBox(IPAJobQueue &queue, const IPAJob &job, bool installPopoverShown = false,
                       QWidget *parent = nullptr);

signals:
    // The install or the install-log button was pressed: open the install popover at anchor.
    void installPopoverRequested(QWidget *anchor);

private:
    void build();
    QWidget *headerRow(int fileCount, const std::optional<QString> &reuseWarning);
    QWidget *fileRow(const QString &path, const QString &symbol, const QString &name, const QString &kind,
                     const QString &sizeText);
    QWidget *otaSection();
    QWidget *uploadSection(const std::optional<QString> &reuseWarning);
    QWidget *installSection(const std::optional<QString> &reuseWarning);

    IPAJobQueue &m_queue;
    IPAJob m_job;
    bool m_installPopoverShown;
};

// The inspection of a finished job: a hint, progress, the failure or the result, with
// re-inspect and raw-output copy.
class JobQueueInspectionCard : public JobQueueBox {
    Q_OBJECT
public:
    JobQueueInspectionCard(IPAJobQueue &queue, const IPAJob &job, QWidget *parent = nullptr);

private:
    IPAJobQueue &m_queue;
    IPAJob m_job;
};
