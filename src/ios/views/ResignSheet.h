#pragma once

#include "ios/ResignSheetModel.h"

#include <QDialog>
#include <QPointer>

class QVBoxLayout;
class QHBoxLayout;
class VeskLabel;
class VeskButtonBase;

// The re-sign sheet: a fixed 640 × 500 modal sheet with a title block, a middle that follows
// the job (job gone, loading, no bundles, running, done, choosing) and a button bar. All state
// and rules are the model's; the sheet redraws when the model or the queue changes.
class ResignSheet : public QDialog {
    Q_OBJECT
public:
    ResignSheet(ResignSheetModel *model, QWidget *parent = nullptr);

    ResignSheetModel *model() const { return m_model; }
    // What the sheet shows now: "gone", "loading", "noBundles", "running", "done" or "choosing".
    QString phase() const;
    VeskButtonBase *signButton() const { return m_sign; }
    VeskButtonBase *closeButton() const { return m_close; }

    // Opens the sheet window-modal over host for a job and calls done when it closes.
    static ResignSheet *present(QWidget *host, const QUuid &jobID, ResignQueue &queue, Defaults &defaults,
                                std::function<void()> done);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    void rebuildMiddle();
    void rebuildButtons();
    QString renderKey() const;
    QWidget *notice(const QString &text, int tone);
    QWidget *chooser();
    QWidget *bundleRow(const QString &bundleID, bool isMain);

    QPointer<ResignSheetModel> m_model;
    VeskLabel *m_title = nullptr;
    VeskLabel *m_subtitle = nullptr;
    VeskLabel *m_archive = nullptr;
    QVBoxLayout *m_middle = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    VeskButtonBase *m_sign = nullptr;
    VeskButtonBase *m_close = nullptr;
    QString m_renderedKey;
};
