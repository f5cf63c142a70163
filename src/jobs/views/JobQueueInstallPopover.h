#pragma once

#include "base/AppPlatform.h"
#include "jobs/IPAJob.h"
#include "jobs/JobEngineServices.h"

#include <QFrame>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <optional>

class IPAJobQueue;
class QComboBox;
class QVBoxLayout;

// Installing one finished job's artifact on a connected device, drawn from plain values: the
// job, the device list of its platform and how its listing went. It knows nothing of the queue;
// what the user asks for leaves as a signal.
class JobQueueInstallPanel : public QWidget {
    Q_OBJECT
public:
    struct Values {
        std::optional<IPAJob> job; // none once the job left the queue
        AppPlatform platform = AppPlatform::ios;
        QList<DeviceInfo> devices;
        bool isLoadingDevices = false;
        std::optional<QString> deviceListError;
        std::optional<QString> artifactWarning; // the artifact is being rebuilt or was overwritten
        std::optional<QString> selectedDeviceID;
        // Equal when everything the panel shows is equal: other changes of the job (its build
        // log, its upload) do not redraw it.
        bool operator==(const Values &other) const;
    };

    explicit JobQueueInstallPanel(QWidget *parent = nullptr);

    void setValues(Values values);
    const Values &values() const { return m_values; }
    // The listed device the choice names, if any.
    std::optional<DeviceInfo> selectedDevice() const;
    // Why the install button is or is not enabled, first reason first.
    QString installHelp() const;

signals:
    void refreshRequested();
    void installRequested(const DeviceInfo &device);
    void cancelRequested();
    // The user picked another device (none: the "choose" entry).
    void selectionChanged(const std::optional<QString> &deviceID);

private:
    void rebuild();
    QWidget *header(QWidget *parent);
    QWidget *deviceSection(QWidget *parent);
    QWidget *picker(QWidget *parent);
    QWidget *installLog(const QStringList &lines, QWidget *parent);
    QWidget *actionRow(QWidget *parent);

    Values m_values;
    QVBoxLayout *m_layout;
    QWidget *m_content = nullptr;
};

// The popover the success box opens from its install button: the panel over the queue's state
// for one job and platform. Each opening picks the preferred device, asks the queue again
// whether the artifact installs and lists the devices anew; the panel follows the queue while
// the popover is open, and its buttons become queue calls.
class JobQueueInstallPopover : public QFrame {
    Q_OBJECT
public:
    JobQueueInstallPopover(IPAJobQueue &queue, const QUuid &jobID, AppPlatform platform, QWidget *parent = nullptr);

    JobQueueInstallPanel *panel() const { return m_panel; }
    // Places the popover under anchor (over it when the screen has no room below) and shows it.
    void showFor(QWidget *anchor);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void syncFromQueue();
    void fitHeight();
    void refreshDevices();

    IPAJobQueue &m_queue;
    QUuid m_jobID;
    AppPlatform m_platform;
    std::optional<QString> m_selectedDeviceID;
    JobQueueInstallPanel *m_panel;
    QPointer<QWidget> m_anchor;
};
