#pragma once
// The one key filter of a control. The conventions add their handlers to it in any order; they run in a
// fixed one: first the key actions (Enter, Esc, arrows), then the character rules (swallowed quotes,
// digits only), so that a digit-only code field still sees its Enter.

#include <QObject>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace conventions {

class KeyChain : public QObject {
public:
    // True: the key was taken and goes no further (not to the edit, not to the dialog's default
    // button or its Esc handling).
    using Handler = std::function<bool(QKeyEvent &)>;

    // The chain of a control, made and installed on first use; it lives as long as the control.
    static KeyChain &of(QWidget *control);

    void addAction(Handler h) { actions_.push_back(std::move(h)); }
    void addCharRule(Handler h) { charRules_.push_back(std::move(h)); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KeyChain(QWidget *control);
    std::vector<Handler> actions_;
    std::vector<Handler> charRules_;
};

} // namespace conventions
