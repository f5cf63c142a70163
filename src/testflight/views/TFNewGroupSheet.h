#pragma once

#include "ui/VeskDialog.h"

#include <functional>

class QLineEdit;
class QRadioButton;
class TestFlightController;
class VeskButtonBase;

// "새 베타 그룹": a name and the group's kind; "만들기" creates the group on App Store Connect at
// once. Only a creation that went through closes the sheet, so a refused name can be mended.
class TFNewGroupSheet : public VeskFormSheet {
    Q_OBJECT
public:
    TFNewGroupSheet(TestFlightController &controller, std::function<void()> onClose, QWidget *parent = nullptr);

    QLineEdit *nameField() const { return m_name; }
    QRadioButton *externalChoice() const { return m_external; }
    QRadioButton *internalChoice() const { return m_internal; }
    VeskButtonBase *createButton() const { return m_create; }
    VeskButtonBase *cancelButton() const { return m_cancel; }
    bool isInternal() const;

protected:
    void submit() override { create(); }
    void keyPressEvent(QKeyEvent *event) override;
    // 420 wide, wider where large text makes a kind's line longer: a radio button does not wrap.
    bool event(QEvent *event) override;

private:
    void refresh();
    void create();

    TestFlightController &m_controller;
    std::function<void()> m_onClose;
    QLineEdit *m_name;
    QRadioButton *m_external;
    QRadioButton *m_internal;
    VeskButtonBase *m_cancel;
    VeskButtonBase *m_create;
};
