#include "binding/edit_constraint.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "platform/prompts.h"
#include "snmp/catalogues.h"
#include "snmp/errors.h"

using namespace qsx::binding;

namespace {

// The maximum length limits what the user types or pastes. QLineEdit's own maximum length
// would also cut texts the program sets, such as "(NULL)" or a longer value shown. A paste that
// does not fit is cut to the room left, as a typed character that does not fit is dropped.
class TypingLimit : public QValidator {
public:
    TypingLimit(int32_t limit, QLineEdit* edit) : QValidator(edit), limit_(limit), edit_(edit) {
        before_ = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { before_ = t; });
    }
    State validate(QString& input, int& pos) const override {
        if (input.size() <= limit_)
            return Acceptable;
        // A text the program sets leaves no undo step behind it: it stays whole, and it is
        // acceptable, or the edit would let the user's next change lengthen it unchecked.
        if (!edit_ || !edit_->isUndoAvailable())
            return Acceptable;
        // The user's change: what follows the cursor was there before, what precedes it up
        // to the first difference too; the rest was typed or pasted.
        const qsizetype tail = input.size() - pos;
        if (pos < 0 || tail < 0 || !before_.endsWith(QStringView(input).mid(pos)))
            return Invalid;
        if (input.size() <= before_.size())
            return Acceptable;  // a too long text the program showed, shortened
        qsizetype head = 0;
        while (head < pos && head < before_.size() - tail && input[head] == before_[head])
            ++head;
        const qsizetype room = limit_ - head - tail;
        if (room <= 0)
            return Invalid;
        input = input.left(head + room) + input.mid(pos);
        pos = static_cast<int>(head + room);
        return Acceptable;
    }

private:
    int32_t limit_;
    QPointer<QLineEdit> edit_;
    QString before_;
};

// Common catalogue entries of the refusals.
enum Refusal {
    refEmpty = 3,
    refTooLong = 4,
    refLength = 5,
    refHexTooLong = 6,
    refHexLength = 7,
    refRange = 8,
    refTooManyNumbers = 9,
    refNumberCount = 10,
    refNumberRange = 11,
};

using Fill = std::pair<const char*, std::string>;

std::string message(Refusal entry, std::initializer_list<Fill> fills = {}) {
    std::string text = qsx::snmp::CatalogueText(qsx::snmp::Catalogue::Common, entry);
    for (const Fill& f : fills) {
        const std::string placeholder = f.first;
        for (size_t p = text.find(placeholder); p != std::string::npos;
             p = text.find(placeholder, p + f.second.size()))
            text.replace(p, placeholder.size(), f.second);
    }
    return text;
}

std::string general(double v) {
    char buf[40];
    snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// A bound of kind n as the unsigned 32-bit integer it is compared as.
uint32_t truncated(double v) {
    constexpr double kLimit = 9.2e18;  // inside the signed 64-bit range
    const double t = std::trunc(std::fmax(-kLimit, std::fmin(kLimit, v)));
    return static_cast<uint32_t>(static_cast<int64_t>(t));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Position of the first character the kind does not allow, or -1.
qsizetype firstRefused(const EditConstraint_s& r, const QString& text) {
    const QChar delimiter = QLatin1Char(r.Delimiter);
    bool pointSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bool allowed = true;
        switch (r.KindLetter) {
            case 'h':
                allowed = isDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
                break;
            case 'i':
                allowed = isDigit(c) || (c == u'-' && i == 0);
                break;
            case 'u':
                allowed = isDigit(c);
                break;
            case 'f':
                allowed = isDigit(c) || (c == u'-' && i == 0) || (c == u'.' && !pointSeen);
                pointSeen = pointSeen || c == u'.';
                break;
            case 'n':
                allowed = isDigit(c) || (c == delimiter && i > 0 && text[i - 1] != delimiter);
                break;
            default:  // s
                break;
        }
        if (!allowed)
            return i;
    }
    return -1;
}

// The whole text as one number; false when it is not one.
bool readNumber(const QString& text, double& v) {
    const QByteArray bytes = text.toLatin1();
    const char* end = bytes.constData() + bytes.size();
    const auto r = std::from_chars(bytes.constData(), end, v);
    return r.ec == std::errc() && r.ptr == end && !std::isnan(v);
}

// The numbers of a delimited list; a "." starts a fraction, which is dropped. A number beyond
// 32 bits stays beyond them, so that no range takes it.
std::vector<uint64_t> readNumbers(const QString& text, QChar delimiter) {
    std::vector<uint64_t> numbers;
    if (text.isEmpty())
        return numbers;
    numbers.push_back(0);
    bool fraction = false;
    for (const QChar c : text) {
        if (c == delimiter) {
            numbers.push_back(0);
            fraction = false;
        } else if (c == u'.') {
            fraction = true;
        } else if (isDigit(c) && !fraction && numbers.back() <= 0xFFFFFFFFull) {
            numbers.back() = numbers.back() * 10 + static_cast<uint64_t>(c.unicode() - u'0');
        }
    }
    return numbers;
}

// The message refusing the text of a guarded edit, or "" when the kind's test passes.
std::string kindRefusal(const EditConstraint_s& r, const QString& text) {
    const std::string limit = std::to_string(r.LengthLimit);
    const bool fixed = r.Flags & efFixed;
    switch (r.KindLetter) {
        case 'i':
        case 'u':
        case 'f': {
            double v = 0;
            if (!readNumber(text, v) || v < r.Minimum || v > r.Maximum)
                return message(refRange,
                               {{"[MIN]", general(r.Minimum)}, {"[MAX]", general(r.Maximum)}});
            return {};
        }
        case 's':
        case 'h': {
            const bool hex = r.KindLetter == 'h';
            if (r.LengthLimit <= 0)
                return {};
            if (fixed && text.size() != r.LengthLimit)
                return message(hex ? refHexLength : refLength, {{"[LEN]", limit}});
            if (!fixed && text.size() > r.LengthLimit)
                return message(hex ? refHexTooLong : refTooLong, {{"[MAXLEN]", limit}});
            return {};
        }
        case 'n': {
            const std::string delimiter(1, r.Delimiter);
            const std::vector<uint64_t> numbers = readNumbers(text, QLatin1Char(r.Delimiter));
            const auto count = static_cast<int64_t>(numbers.size());
            if (r.LengthLimit > 0 && fixed && count != r.LengthLimit)
                return message(refNumberCount, {{"[DELIMITER]", delimiter}, {"[COUNT]", limit}});
            if (r.LengthLimit > 0 && !fixed && count > r.LengthLimit)
                return message(refTooManyNumbers,
                               {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", limit}});
            const uint32_t low = truncated(r.Minimum), high = truncated(r.Maximum);
            for (uint64_t n : numbers)
                if (n < low || n > high)
                    return message(refNumberRange, {{"[DELIMITER]", delimiter},
                                                    {"[MIN]", std::to_string(low)},
                                                    {"[MAX]", std::to_string(high)}});
            return {};
        }
        default:
            return {};
    }
}

bool isPlaceholder(const QString& text) {
    return text == u"(NOTDONE)" || text == u"(NULL)";
}

int tagOf(const QLineEdit* edit) {
    return edit->property("tag").toInt();
}

// Sets the text with the cursor where a character was taken out.
void setTextAt(QLineEdit* edit, const QString& text, qsizetype cursor) {
    QPointer<QLineEdit> alive(edit);
    edit->setText(text);
    if (alive)
        edit->setCursorPosition(static_cast<int>(cursor));
}

// The next control in the window's tab order after the one that has the focus.
void focusNextControl(QWidget* owner) {
    QWidget* window = owner->window();
    QWidget* current = window->focusWidget();
    if (!current)
        current = window;
    for (QWidget* w = current->nextInFocusChain(); w && w != current; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

}  // namespace

NxEditConstraint::NxEditConstraint(QWidget* ownerWindow, bool rememberValid)
    : RememberValid(rememberValid), OwnerWindow(ownerWindow) {}

NxEditConstraint::~NxEditConstraint() = default;

void NxEditConstraint::Attach(const std::string& specifier, QLineEdit* edit) {
    const FormatSpecifier conversion = ParseSpecifier(specifier);
    if (!edit)
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    guard(edit, conversion);
}

void NxEditConstraint::AttachFormat(const std::string& format,
                                    const std::vector<QLineEdit*>& edits) {
    std::vector<FormatSpecifier> conversions;
    for (const std::string& specifier : SplitFormat(format))
        conversions.push_back(ParseSpecifier(specifier));
    if (edits.size() < conversions.size())
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    for (size_t i = 0; i < conversions.size(); ++i)
        if (!edits[i])
            qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    for (size_t i = 0; i < conversions.size(); ++i)
        guard(edits[i], conversions[i]);
}

EditHandlers NxEditConstraint::Detach(QLineEdit* edit) {
    EditConstraint_s* r = find(edit);
    if (!r)
        return {};
    EditHandlers handlers = std::move(r->saved);
    edit->removeEventFilter(this);
    forget(edit);
    return handlers;
}

void NxEditConstraint::RememberText(QLineEdit* edit) {
    if (EditConstraint_s* r = find(edit))
        r->LastValidText = edit->text();
}

void NxEditConstraint::SetOwner(QWidget* ownerWindow) {
    OwnerWindow = ownerWindow;
}

bool NxEditConstraint::SetChangeHandler(QLineEdit* edit, EditHandler handler) {
    EditConstraint_s* r = find(edit);
    if (r)
        r->saved.change = std::move(handler);
    return r;
}

bool NxEditConstraint::SetExitHandler(QLineEdit* edit, EditHandler handler) {
    EditConstraint_s* r = find(edit);
    if (r)
        r->saved.exit = std::move(handler);
    return r;
}

void NxEditConstraint::EditChanged(QLineEdit* sender) {
    // Only what the user types moves the focus on; a text shown or put back does not.
    const bool typed = std::exchange(typedInto_, nullptr) == sender;
    EditConstraint_s* r = find(sender);
    const QString text = sender->text();
    if (!r || text.isEmpty() || isPlaceholder(text))
        return;

    if (r->NextChar) {
        const qsizetype at = text.indexOf(QLatin1Char(r->NextChar));
        if (at >= 0) {
            setTextAt(sender, QString(text).remove(at, 1), at);
            if (typed)
                requestNextControl(sender);
            return;
        }
    }

    const qsizetype refused = firstRefused(*r, text);
    if (refused >= 0) {
        setTextAt(sender, QString(text).remove(refused, 1), refused);
        qsx::platform::Prompts::current().beep(1000, 200);
        return;
    }

    if (const EditHandler handler = r->saved.change) {
        QPointer<NxEditConstraint> self(this);
        QPointer<QLineEdit> edit(sender);
        handler(sender);
        if (!self || !edit || !(r = find(sender)))
            return;
    }
    if (tagOf(sender) == -1)
        return;
    if (typed && (r->Flags & efAutoAdvance) && r->LengthLimit > 0 &&
        sender->text().size() == r->LengthLimit)
        requestNextControl(sender);
}

bool NxEditConstraint::EditExited(QLineEdit* sender) {
    EditConstraint_s* r = find(sender);
    if (exiting_ || !r || isPlaceholder(sender->text()))
        return true;
    const QString text = sender->text();
    if (text.isEmpty() && !(r->Flags & efNotEmpty))
        return true;
    const std::string refusal = text.isEmpty() ? message(refEmpty) : kindRefusal(*r, text);

    QPointer<NxEditConstraint> self(this);
    QPointer<QLineEdit> edit(sender);
    exiting_ = true;
    if (!refusal.empty()) {
        QWidget* owner = OwnerWindow ? OwnerWindow.data() : sender->window();
        qsx::platform::Prompts::current().message(qsx::platform::PromptKind::Warning,
                                                  qsx::platform::applicationCaption(), refusal,
                                                  owner);
        // The message box runs window events: the edit may have gone.
        if (self && edit && (r = find(sender))) {
            sender->setText(r->LastValidText);
            if (edit)
                sender->setFocus(Qt::OtherFocusReason);
        }
    } else {
        if (const EditHandler handler = r->saved.exit)
            handler(sender);
        if (self && edit && (r = find(sender))) {
            if (tagOf(sender) == -1)
                sender->setText(r->LastValidText);
            else if (RememberValid)
                r->LastValidText = sender->text();
        }
    }
    if (self)
        exiting_ = false;
    return refusal.empty();
}

bool NxEditConstraint::CheckEdits() {
    return CheckEdits([](const QLineEdit*) { return true; });
}

bool NxEditConstraint::CheckEdits(const std::function<bool(const QLineEdit* edit)>& takesPart) {
    // The edits in the order the user meets them; the first refusal ends the check with the
    // focus back in its edit.
    std::vector<QPointer<QLineEdit>> edits;
    for (const auto& r : records_)
        if (r->GuardedEdit && takesPart(r->GuardedEdit))
            edits.emplace_back(r->GuardedEdit);
    std::sort(edits.begin(), edits.end(), [](const auto& a, const auto& b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (const auto& edit : edits)
        if (edit && edit->isEnabled() && !edit->isReadOnly() && edit->isVisibleTo(edit->window()))
            if (!EditExited(edit))
                return false;
    return true;
}

namespace {

// The dialog's handlers of an edit that is no longer guarded, on the edit itself.
class EditHandlerHook : public QObject {
public:
    EditHandlerHook(QLineEdit* edit, EditHandlers handlers)
        : QObject(edit), edit_(edit), handlers_(std::move(handlers)) {
        if (handlers_.change)
            connect(edit, &QLineEdit::textChanged, this, [this] { handlers_.change(edit_); });
        if (handlers_.exit)
            edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                reason != Qt::MenuBarFocusReason)
                handlers_.exit(edit_);
        }
        return false;
    }

private:
    QLineEdit* edit_;
    EditHandlers handlers_;
};

}  // namespace

void NxEditConstraint::Unguard(QLineEdit* edit) {
    EditHandlers handlers = Detach(edit);
    if (edit && (handlers.change || handlers.exit))
        new EditHandlerHook(edit, std::move(handlers));
}

bool NxEditConstraint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut)
        return false;
    // A window that loses activation (a message box, another program) or a popup keeps its
    // edit: only a move to another control of the window is an exit.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason)
        return false;
    QPointer<QLineEdit> alive(edit);
    EditExited(edit);
    // A refused exit gave the focus back: the edit must not see itself lose it.
    return alive && edit->hasFocus();
}

EditConstraint_s* NxEditConstraint::find(const QLineEdit* edit) const {
    for (const auto& r : records_)
        if (r->GuardedEdit == edit)
            return r.get();
    return nullptr;
}

void NxEditConstraint::guard(QLineEdit* edit, const FormatSpecifier& conversion) {
    EditConstraint_s* r = find(edit);
    if (!r) {
        records_.push_back(std::make_unique<EditConstraint_s>());
        r = records_.back().get();
        r->GuardedEdit = edit;
        r->editedConnection =
            connect(edit, &QLineEdit::textEdited, this, [this, edit] { typedInto_ = edit; });
        r->changedConnection =
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChanged(edit); });
        r->destroyedConnection =
            connect(edit, &QObject::destroyed, this, [this, edit] { forget(edit); });
        edit->installEventFilter(this);
    }
    static_cast<FormatSpecifier&>(*r) = conversion;
    r->LastValidText.clear();
    if (conversion.Width > 0)
        edit->setFixedWidth(conversion.Width);
    // The edit holds its validator by a guarded pointer: deleting ours unsets it.
    delete dynamic_cast<const TypingLimit*>(edit->validator());
    if (conversion.LengthLimit > 0)
        edit->setValidator(new TypingLimit(conversion.LengthLimit, edit));
}

void NxEditConstraint::forget(const QLineEdit* edit) {
    for (auto it = records_.begin(); it != records_.end(); ++it)
        if ((*it)->GuardedEdit == edit) {
            disconnect((*it)->editedConnection);
            disconnect((*it)->changedConnection);
            disconnect((*it)->destroyedConnection);
            records_.erase(it);
            return;
        }
}

void NxEditConstraint::requestNextControl(QLineEdit* edit) {
    QWidget* owner = OwnerWindow ? OwnerWindow.data() : edit->window();
    // Posted: the focus moves once the current event is over.
    QTimer::singleShot(0, owner, [owner] { focusNextControl(owner); });
}
