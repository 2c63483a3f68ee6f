#include "device/front_panels.h"

#include <QMenu>
#include <QScrollArea>
#include <algorithm>
#include <cstdlib>

#include "device/front_panel.h"
#include "device/models.h"
#include "device/port_button.h"
#include "generic/main_window_state.h"

namespace qsx::device {

namespace {

constexpr char kNoUnit[] = "NOT_EXIST";

}  // namespace

FrontPanels::FrontPanels(const StackHost& host) : host_(host), discovery_(host.window) {
    generic::AppState().rereadUnits = [this] { discovery_.ReadUnits(); };
}

FrontPanels::~FrontPanels() {
    generic::AppState().rereadUnits = nullptr;
    Stop();
    DiscardPanels();
}

bool FrontPanels::DiscoverUnits() {
    return discovery_.Discover();
}

void FrontPanels::ReadStackMode() {
    discovery_.ReadStackMode();
}

void FrontPanels::DiscardPanels() {
    for (const QPointer<FrontPanel>& panel : panels_) {
        if (!panel)
            continue;
        panel->Close();
        delete panel.data();
    }
    panels_.clear();
    buttons_.clear();
    lastPlaced_ = nullptr;
    popupButton_ = nullptr;
}

void FrontPanels::BuildPanels() {
    unitCount_ = 0;
    lastPlaced_ = nullptr;
    try {
        if (!generic::AppState().stacking()) {
            // A stand-alone device is always shown as a QSX-5020.
            BuildPanel(0, 1);
        } else {
            for (const generic::UnitRow& row : generic::AppState().units) {
                if (row.model == kNoUnit)
                    continue;
                ++unitCount_;
                const int model = ModelIndex(row.model);
                if (model >= 0)
                    BuildPanel(model, row.unit);
            }
        }
    } catch (const std::exception& e) {
        generic::Report(e.what());
    }
    for (const QPointer<PortButton>& button : buttons_)
        if (button)
            AttachPopup(button);
}

void FrontPanels::BuildPanel(int modelIndex, int unit) {
    auto* panel = new FrontPanel(modelIndex, unit, Container());
    panel->Initialise(generic::AppState().stacking());
    for (PortButton* button : panel->Buttons()) {
        buttons_.push_back(button);
        QObject::connect(button, &PortButton::clicked, button, [this, button] { Press(button); });
        QObject::connect(button, &PortButton::focused, button,
                         [this, button] { MakeTabStop(button); });
        QObject::connect(button, &PortButton::arrowPressed, button, [this, button](int key) {
            if (PortButton* next = Neighbour(button, key)) {
                next->setFocus(Qt::TabFocusReason);
                host_.scrollBox->ensureWidgetVisible(next);
            }
        });
    }
    panel->StartPolling();
    Place(panel);
    panels_.push_back(panel);
    // The first port shown is the panel's Tab stop until another takes the focus.
    for (PortButton* button : panel->Buttons())
        if (!button->isHidden()) {
            MakeTabStop(button);
            break;
        }
}

void FrontPanels::MakeTabStop(PortButton* stop) {
    for (PortButton* button : stop->parentWidget()->findChildren<PortButton*>())
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

PortButton* FrontPanels::Neighbour(const PortButton* from, int key) const {
    QWidget* container = host_.scrollBox->widget();
    auto centre = [container](const PortButton* b) {
        return b->mapTo(container, b->rect().center());
    };
    const QPoint start = centre(from);
    const QPoint direction = key == Qt::Key_Left    ? QPoint(-1, 0)
                             : key == Qt::Key_Right ? QPoint(1, 0)
                             : key == Qt::Key_Up    ? QPoint(0, -1)
                                                    : QPoint(0, 1);
    PortButton* best = nullptr;
    long bestScore = 0;
    for (const QPointer<PortButton>& b : buttons_) {
        if (!b || b.data() == from || b->isHidden())
            continue;
        const QPoint d = centre(b) - start;
        const long along = d.x() * direction.x() + d.y() * direction.y();
        if (along <= 0)
            continue;
        // Off the line counts double: the next port in the row before one in the other row.
        const long across = std::abs(d.x() * direction.y() - d.y() * direction.x());
        const long score = along + 2 * across;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    return best;
}

QSize FrontPanels::ClientSize() const {
    return host_.clientSize ? host_.clientSize() : host_.window->size();
}

// The window is not resizable: it keeps the size the panels give it.
void FrontPanels::SetClientSize(QSize size) {
    if (host_.setClientSize)
        host_.setClientSize(size);
    else
        host_.window->setFixedSize(size);
}

// One below the other, one pixel apart; the window's client area follows the panels.
void FrontPanels::Place(FrontPanel* panel) {
    const int width = panel->width();
    const int height = panel->height();
    const bool first = !lastPlaced_;
    int top = 0;
    int clientWidth = ClientSize().width();
    if (!first) {
        top = lastPlaced_->y() + lastPlaced_->height() + 1;
        clientWidth = std::max(clientWidth, width + 3);
    } else {
        clientWidth = width + 3;
    }
    panel->move(0, top);
    lastPlaced_ = panel;
    const int before = static_cast<int>(panels_.size());
    SetClientSize({clientWidth, height + top + host_.statusBarHeight + before + 3});
    // The scroll box's widget holds exactly the panels of this build.
    QWidget* container = Container();
    const QSize needed(first ? width : std::max(container->width(), width), top + height);
    container->setMinimumSize(needed);
    container->resize(needed);
    panel->show();
    if (ClientSize().width() < width)
        SetClientSize({width + 4, ClientSize().height()});
}

// Panels live in the scroll box's widget, placed by hand.
QWidget* FrontPanels::Container() {
    QScrollArea* box = host_.scrollBox;
    if (!box->widget()) {
        auto* container = new QWidget;
        container->setObjectName(QStringLiteral("ScrollBox1Panels"));
        box->setWidget(container);
    }
    return box->widget();
}

void FrontPanels::AttachPopup(PortButton* button) {
    QObject::disconnect(button, &PortButton::customContextMenuRequested, nullptr, nullptr);
    QObject::disconnect(button, &PortButton::popupKeyPressed, nullptr, nullptr);
    QObject::connect(button, &PortButton::customContextMenuRequested, button,
                     [this, button](const QPoint& at) { OpenPopup(button, at, false); });
    QObject::connect(button, &PortButton::popupKeyPressed, button,
                     [this, button] { OpenPopup(button, QPoint(0, button->height()), true); });
}

// From the keyboard, the popup opens under the port with its first entry chosen, so that
// Enter or the entry's letter runs it.
void FrontPanels::OpenPopup(PortButton* button, const QPoint& at, bool byKeyboard) {
    popupButton_ = button;
    QMenu* menu = host_.portMenu;
    if (!menu)
        return;
    menu->popup(button->mapToGlobal(at));
    if (!byKeyboard)
        return;
    for (QAction* action : menu->actions())
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            menu->setActiveAction(action);
            break;
        }
}

// At most one port button of all panels is down.
void FrontPanels::Press(PortButton* pressed) {
    for (const QPointer<PortButton>& button : buttons_)
        if (button)
            button->setChecked(button == pressed);
}

void FrontPanels::PressPopupButton() {
    Press(popupButton_);
}

int FrontPanels::PopupPort() const {
    return popupButton_ ? popupButton_->PortIndex() : 0;
}

int FrontPanels::PopupMedium() const {
    return popupButton_ ? popupButton_->Medium() : 0;
}

void FrontPanels::Stop() {
    discovery_.Stop();
    for (const QPointer<FrontPanel>& panel : panels_)
        if (panel)
            panel->Close();
}

std::vector<FrontPanel*> FrontPanels::Panels() const {
    std::vector<FrontPanel*> v;
    for (const QPointer<FrontPanel>& panel : panels_)
        if (panel)
            v.push_back(panel);
    return v;
}

std::vector<PortButton*> FrontPanels::PortButtons() const {
    std::vector<PortButton*> v;
    for (const QPointer<PortButton>& button : buttons_)
        if (button)
            v.push_back(button);
    return v;
}

std::unique_ptr<StackView> MakeFrontPanels(const StackHost& host) {
    return std::make_unique<FrontPanels>(host);
}

}  // namespace qsx::device
