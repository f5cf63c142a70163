#pragma once

#include "android/APKPlayField.h"

#include <QWidget>

#include <functional>
#include <optional>

class APKFormController;
class APKReleaseStatusColumn;
class APKTrackColumn;
class DeskPanel;
class QCheckBox;
class QLineEdit;
class QToolButton;
class VeskBadge;

// The "Google Play 업로드" step of the Android form: whether a built AAB goes to Play, the
// service-account key, the package, the track and release status, the release name, two upload
// options and the warnings for uploading several variants. Every edit goes into the form's Play
// settings (or is a form operation); the screen builds a new panel when the form has changed.
class APKFormPlayPanel : public QWidget {
    Q_OBJECT
public:
    using PlayField = APKPlayField;
    // Asks the user for a key file; empty when cancelled.
    using KeyFileChooser = std::function<QString()>;

    APKFormPlayPanel(APKFormController &form, std::optional<PlayField> highlighted, KeyFileChooser chooseKeyFile,
                     QWidget *parent = nullptr);

    // "꺼짐", "설정 필요", the track, or the track with " · 목록에 없음".
    static QString badgeText(const APKFormController &form);
    VeskBadge *badge() const { return m_badge; }
    QCheckBox *enabledBox() const { return m_enabled; }
    APKTrackColumn *trackColumn() const { return m_track; }
    APKReleaseStatusColumn *releaseStatusColumn() const { return m_status; }
    QToolButton *keyMenu() const { return m_keyMenu; }
    QLineEdit *packageField() const { return m_package; }
    // The row of a Play field, for the highlight.
    QWidget *row(PlayField field) const;

private:
    void edit(const std::function<void(PlayPublishConfig &)> &change);
    QWidget *keyChooser(QWidget *parent);

    APKFormController &m_form;
    KeyFileChooser m_chooseKeyFile;
    VeskBadge *m_badge = nullptr;
    QCheckBox *m_enabled = nullptr;
    APKTrackColumn *m_track = nullptr;
    APKReleaseStatusColumn *m_status = nullptr;
    QToolButton *m_keyMenu = nullptr;
    QLineEdit *m_package = nullptr;
    QHash<int, QWidget *> m_rows;
};
