#pragma once

#include "platform/ResultGuard.h"
#include "testflight/TFRecords.h"

#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <optional>

class QLineEdit;
class QStackedLayout;
class TFBuildDesk;
class VeskSheetFit;
class VeskButtonBase;

// The app's beta review contact, demo account and notes. Nothing goes to App Store Connect from
// here: "완료" hands the edited record to the controller's draft, which is applied later with the
// other pending changes.
class TFReviewDetailSheet : public QDialog {
    Q_OBJECT
public:
    explicit TFReviewDetailSheet(TFBuildDesk &desk, QWidget *parent = nullptr);

    const std::optional<TFReviewDetail> &editing() const { return m_editing; }
    bool isLoading() const { return m_loading; }
    // The body shown now: the form, the loading indicator or the notice that nothing was read.
    enum class Body { loading, form, failed };
    Body body() const { return m_body; }
    // A text field of the form by its label ("이름", "비밀번호"…); none before the form shows.
    QLineEdit *field(const QString &label) const { return m_fields.value(label); }
    QCheckBox *demoRequiredBox() const { return m_demoRequired; }
    QWidget *demoAccountRow() const { return m_demoRow; }
    QPlainTextEdit *notesEditor() const { return m_notes; }
    VeskButtonBase *doneButton() const { return m_done; }
    VeskButtonBase *cancelButton() const { return m_cancel; }
    // Why a record that comes only from the draft cannot be saved; none when it can.
    QWidget *unsavableNotice() const { return m_unsavable; }

    void save();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    static QCoro::Task<void> load(TFReviewDetailSheet *sheet, ResultGuard guard, TFBuildDesk *desk);
    void showBody();
    QWidget *makeForm();
    QWidget *makeField(const QString &label, const QString &placeholder, QString TFReviewDetail::*member,
                       bool secure = false);
    void edited();

    TFBuildDesk &m_desk;
    std::optional<TFReviewDetail> m_editing;
    bool m_loading = true;
    Body m_body = Body::loading;
    QStackedLayout *m_stack;
    VeskSheetFit *m_fit = nullptr;
    QHash<QString, QLineEdit *> m_fields;
    QPointer<QCheckBox> m_demoRequired;
    QPointer<QWidget> m_demoRow;
    QPointer<QPlainTextEdit> m_notes;
    VeskButtonBase *m_done;
    VeskButtonBase *m_cancel;
    QPointer<QWidget> m_unsavable;
};
