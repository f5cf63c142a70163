#pragma once

#include "ui/VeskDialog.h"

#include <optional>

class QLineEdit;
class StoreReleaseListing;
class StoreReleasePublishing;
class StoreReleaseStatus;
struct StoreReleaseParts;
class VeskButtonBase;
class VeskLabel;
class VeskNotice;

// "새 버전 만들기": proposes the next version number, checks what is typed, refuses while another
// version of the platform is still in flight and hands the creation to the controller. It closes
// itself only when the version was made; a failure leaves it open with the controller's error.
class StoreNewVersionSheet : public VeskFormSheet {
    Q_OBJECT
public:
    explicit StoreNewVersionSheet(const StoreReleaseParts &parts, QWidget *parent = nullptr);

    QLineEdit *versionField() const { return m_field; }
    VeskLabel *errorLabel() const { return m_error; }
    QWidget *blockedNotice() const { return m_blockedHolder; }
    VeskButtonBase *createButton() const { return m_create; }
    VeskButtonBase *cancelButton() const { return m_cancel; }
    // What "만들기" creates now: the typed text as it stands, else the suggestion.
    QString versionToCreate() const;

protected:
    void submit() override { create(); }

private:
    void refresh();
    void create();

    StoreReleaseStatus &m_status;
    StoreReleaseListing &m_listing;
    StoreReleasePublishing &m_publishing;
    VeskLabel *m_subtitle;
    QLineEdit *m_field;
    VeskLabel *m_error;
    QWidget *m_blockedHolder;
    std::optional<QString> m_blockedShown;
    VeskButtonBase *m_cancel;
    VeskButtonBase *m_create;
    bool m_creating = false;
};
