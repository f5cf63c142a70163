#pragma once

#include "jobspec/PlayPublishConfig.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;
class QToolButton;
class VeskLabel;
class VeskOutlineButton;

// The track column of the Google Play upload panel: a menu of the track kinds and the closed
// tracks loaded from Play, the load and cancel buttons, and why the list can or cannot be loaded.
class APKTrackColumn : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString track;
        QStringList loadedNames;          // for the current key and package
        bool isLoadingAnyTracks = false;  // for any key and package: the cancel button
        bool isLoadingForCurrentSource = false;
        QString busyMessage;              // a job holds the Play edit session
        std::optional<QString> pickerHint; // why the list cannot be loaded now
        std::optional<QString> sourceMessage;
        bool sourceFailed = false;
        QString packageName;
        QString problem;                  // the Play settings' problem when it is the track's
    };

    explicit APKTrackColumn(const Inputs &inputs, QWidget *parent = nullptr);

    static bool isLoadBlocked(const Inputs &inputs);
    static QString loadHelp(const Inputs &inputs);

    QToolButton *menuButton() const { return m_menu; }
    VeskOutlineButton *loadButton() const { return m_load; }
    VeskOutlineButton *cancelButton() const { return m_cancel; }
    VeskLabel *statusLine() const { return m_status; }

signals:
    void trackChosen(const QString &trackName);
    void loadRequested();
    void cancelRequested();

private:
    QToolButton *m_menu = nullptr;
    VeskOutlineButton *m_load = nullptr;
    VeskOutlineButton *m_cancel = nullptr;
    VeskLabel *m_status = nullptr;
};

// The release-status column: the status picker, the staged-rollout fraction with its percent
// text, and what the status means.
class APKReleaseStatusColumn : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        PlayPublishConfig::ReleaseStatus status;
        double userFraction = 0.1;
        QString percentText;
        QString problem; // the Play settings' problem when it is the rollout's
    };

    explicit APKReleaseStatusColumn(const Inputs &inputs, QWidget *parent = nullptr);

    QComboBox *statusPicker() const { return m_status; }
    QLineEdit *fractionField() const { return m_fraction; }

    // "0.1", "0.0125": up to four fraction digits in the user's locale.
    static QString fractionText(double fraction);

signals:
    void releaseKindChosen(PlayPublishConfig::ReleaseStatus::Kind kind);
    void fractionEdited(double fraction);

private:
    QComboBox *m_status = nullptr;
    QLineEdit *m_fraction = nullptr;
};
