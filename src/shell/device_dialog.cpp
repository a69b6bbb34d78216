/*
 * Lets the user choose among the known input devices, switch one on, give each axis a role and
 * calibration, and give each button an action. A 60 ms timer polls GameDevices, merges the
 * readings into the DeviceControls passed in, widens the travel of axes being recorded, updates
 * the device list and shows the live values. Selecting another device rebuilds the grid of rows.
 * The row widgets write straight into DeviceControls and look their device up again on each
 * change.
 */
#include "shell/device_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace pelvoro {

namespace {

constexpr int kRefreshMilliseconds = 60;
// The axes of a gamepad in SDL's standard layout.
constexpr std::array<const char*, 6> kGamepadAxes{"左摇杆横向", "左摇杆纵向", "右摇杆横向", "右摇杆纵向", "左扳机", "右扳机"};

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString deviceCaption(const KnownDevice& d) {
  // Devices that are known but not plugged in now keep their entry and are marked as not
  // connected.
  return text(d.name.empty() ? "未命名设备" : d.name) + (d.present ? QString() : QStringLiteral("（未连接）"));
}

QString axisCaption(const KnownDevice& d, std::size_t axis) {
  // Only the first six axes of a gamepad get stick and trigger names. Other axes are numbered from
  // 1.
  if (d.gameController && axis < kGamepadAxes.size()) return QString::fromUtf8(kGamepadAxes[axis]);
  return QStringLiteral("轴 %1").arg(axis + 1);
}

// Rounds half away from zero: a share of 0.125 gives lround(12.5) = 13.
int percent(double share) { return static_cast<int>(std::lround(share * 100)); }

// What an axis reads as in its role.
QString reading(const AxisSetting& a, int raw) {
  switch (a.role) {
    case AxisRole::steering: {
      // Only an exact zero, as axisPosition returns it, reads as centred. A position of -0.3 reads
      // as left 30%.
      const double p = axisPosition(a.calibration, raw);
      if (p == 0) return QStringLiteral("居中");
      return (p < 0 ? QStringLiteral("左 %1%") : QStringLiteral("右 %1%")).arg(percent(std::abs(p)));
    }
    case AxisRole::accelerator:
    case AxisRole::brake: return QStringLiteral("踩下 %1%").arg(percent(pedalTravel(a.calibration, raw)));
    case AxisRole::none: break;
  }
  return QString();
}

// For example, ("axisRole", 2) gives "axisRole2"; the widget names carry their row index.
QString indexedName(const char* what, std::size_t index) { return QStringLiteral("%1%2").arg(what).arg(index); }

}  // namespace

DeviceDialog::DeviceDialog(DeviceControls& controls, GameDevices& devices, QWidget* parent)
    : QDialog(parent), controls_(controls), devices_(devices) {
  setWindowTitle(QStringLiteral("输入设备"));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("设备:"), this));
  deviceList_ = new QComboBox(this);
  deviceList_->setObjectName(QStringLiteral("devices"));
  deviceList_->setMinimumWidth(280);
  top->addWidget(deviceList_, 1);
  enabled_ = new QCheckBox(QStringLiteral("使用这个设备"), this);
  enabled_->setObjectName(QStringLiteral("enabled"));
  top->addWidget(enabled_);
  layout->addLayout(top);

  noDevice_ = new QLabel(QStringLiteral("没有找到方向盘、踏板或手柄。插上后会自动出现在这里。"), this);
  noDevice_->setObjectName(QStringLiteral("noDevice"));
  layout->addWidget(noDevice_);

  rows_ = new QWidget;
  grid_ = new QGridLayout(rows_);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setWidget(rows_);
  scroll->setMinimumSize(640, 360);
  layout->addWidget(scroll, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(deviceList_, &QComboBox::currentIndexChanged, this, [this] { buildRows(); });
  connect(enabled_, &QCheckBox::toggled, this, [this](bool on) {
    // Nothing is written while no device is shown.
    if (KnownDevice* d = shownDevice()) d->setting.enabled = on;
  });
  connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
  // One refresh before the timer starts fills the list and rows as soon as the dialog opens.
  refresh();
  timer_.start(kRefreshMilliseconds);
}

KnownDevice* DeviceDialog::shownDevice() {
  // The combo box reports -1 while it is empty; the bounds check turns that into null.
  const int index = deviceList_->currentIndex();
  return index >= 0 && static_cast<std::size_t>(index) < controls_.devices.size()
             ? &controls_.devices[static_cast<std::size_t>(index)]
             : nullptr;
}

void DeviceDialog::refresh() {
  takeReadings(controls_, devices_.poll());
  if (KnownDevice* d = shownDevice())
    for (std::size_t axis : recordingTravel_)
      if (axis < d->axes.size()) widenTravel(d->setting.axes[axis].calibration, d->axes[axis]);
  listDevices();
  showValues();
}

void DeviceDialog::listDevices() {
  for (std::size_t i = 0; i < controls_.devices.size(); ++i) {
    const QString caption = deviceCaption(controls_.devices[i]);
    // Entries are only renamed or appended, so combo index i keeps matching controls_.devices[i].
    if (static_cast<int>(i) < deviceList_->count())
      deviceList_->setItemText(static_cast<int>(i), caption);
    else
      deviceList_->addItem(caption);  // the first one added is shown, which builds its rows
  }
  noDevice_->setVisible(controls_.devices.empty());
  enabled_->setVisible(!controls_.devices.empty());
}

void DeviceDialog::buildRows() {
  // Takes items from the front until the layout is empty, deleting each widget along with its
  // layout item.
  while (QLayoutItem* item = grid_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  axisRows_.clear();
  buttonRows_.clear();
  // Recording is cleared along with the rows, because the checked travel buttons that would switch
  // it off are gone.
  recordingTravel_.clear();
  KnownDevice* d = shownDevice();
  if (!d) return;
  enabled_->setChecked(d->setting.enabled);

  int row = 0;
  for (std::size_t i = 0; i < d->setting.axes.size(); ++i, ++row) {
    AxisRow r{};
    r.raw = new QProgressBar;
    r.raw->setRange(kAxisMin, kAxisMax);
    r.raw->setFormat(QStringLiteral("%v"));
    r.role = new QComboBox;
    for (AxisRole role : kAxisRoles) r.role->addItem(text(caption(role)));
    // The combo index is used as the role's enum value, so kAxisRoles must list the roles in enum
    // order. The index is set before the signal is connected, so building the rows writes nothing
    // back.
    r.role->setCurrentIndex(static_cast<int>(d->setting.axes[i].role));
    auto* rest = new QPushButton(QStringLiteral("设为静止位置"));
    r.travel = new QPushButton(QStringLiteral("记录行程"));
    r.travel->setCheckable(true);
    r.deadZone = new QSpinBox;
    // The spin box holds whole percent and the calibration holds a fraction: 15 is stored as 0.15.
    r.deadZone->setRange(0, 50);
    r.deadZone->setSuffix(QStringLiteral("% 死区"));
    r.deadZone->setValue(percent(d->setting.axes[i].calibration.deadZone));
    r.reads = new QLabel;
    r.reads->setMinimumWidth(70);
    const std::pair<QWidget*, const char*> named[] = {{r.raw, "axisRaw"},   {r.role, "axisRole"},
                                                      {rest, "axisRest"},   {r.travel, "axisTravel"},
                                                      {r.deadZone, "axisDeadZone"}, {r.reads, "axisReads"}};
    grid_->addWidget(new QLabel(axisCaption(*d, i)), row, 0);
    int column = 1;
    for (const auto& [widget, name] : named) {
      widget->setObjectName(indexedName(name, i));
      grid_->addWidget(widget, row, column++);
    }

    // The rows look their device up again at each change: the list of devices may grow meanwhile.
    const auto setting = [this, i]() -> AxisSetting& { return shownDevice()->setting.axes[i]; };
    connect(r.role, &QComboBox::currentIndexChanged, this,
            [setting](int index) { setting().role = kAxisRoles[static_cast<std::size_t>(index)]; });
    connect(rest, &QPushButton::clicked, this, [this, setting, i] {
      if (i < shownDevice()->axes.size()) setRest(setting().calibration, shownDevice()->axes[i]);
    });
    connect(r.travel, &QPushButton::toggled, this, [this, setting, i](bool on) {
      if (on) {
        // startTravel prepares the calibration, and each refresh then widens it with the axis's
        // current value until the button is released.
        startTravel(setting().calibration);
        recordingTravel_.insert(i);
      } else {
        recordingTravel_.erase(i);
      }
    });
    connect(r.deadZone, &QSpinBox::valueChanged, this,
            [setting](int value) { setting().calibration.deadZone = value / 100.0; });
    axisRows_.push_back(r);
  }

  for (std::size_t i = 0; i < d->setting.buttons.size(); ++i, ++row) {
    ButtonRow r{new QLabel, new QComboBox};
    for (const ButtonActionRow& action : buttonActions()) r.action->addItem(text(action.caption));
    const auto actions = buttonActions();
    for (std::size_t a = 0; a < actions.size(); ++a)
      if (actions[a].action == d->setting.buttons[i]) r.action->setCurrentIndex(static_cast<int>(a));
    r.state->setObjectName(indexedName("buttonState", i));
    r.action->setObjectName(indexedName("buttonAction", i));
    grid_->addWidget(new QLabel(QStringLiteral("按钮 %1").arg(i + 1)), row, 0);
    grid_->addWidget(r.state, row, 1);
    grid_->addWidget(r.action, row, 2);
    connect(r.action, &QComboBox::currentIndexChanged, this, [this, i](int index) {
      shownDevice()->setting.buttons[i] = buttonActions()[static_cast<std::size_t>(index)].action;
    });
    buttonRows_.push_back(r);
  }
  // Stretch below the last row keeps the rows packed at the top of the scroll area.
  grid_->setRowStretch(row, 1);
  showValues();
}

void DeviceDialog::showValues() {
  const KnownDevice* d = shownDevice();
  if (!d) return;
  // Bounded by both counts, because the grid can hold more rows than the device reports values, or
  // fewer.
  for (std::size_t i = 0; i < axisRows_.size() && i < d->axes.size(); ++i) {
    axisRows_[i].raw->setValue(d->axes[i]);
    axisRows_[i].reads->setText(reading(d->setting.axes[i], d->axes[i]));
  }
  for (std::size_t i = 0; i < buttonRows_.size() && i < d->buttons.size(); ++i)
    buttonRows_[i].state->setText(d->buttons[i] ? QStringLiteral("按下") : QStringLiteral("—"));
}

}  // namespace pelvoro
