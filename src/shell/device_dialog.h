// 输入设备: the wheels, pedals and gamepads found, each axis live with its role
// and calibration (rest, travel, dead zone), each button with its action. A
// change holds at once, for the rest of the program's run.
#pragma once

#include <QDialog>
#include <QTimer>
#include <set>
#include <vector>

#include "platform/seams.h"
#include "run/device_controls.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace pelvoro {

class DeviceDialog : public QDialog {
 public:
  DeviceDialog(DeviceControls& controls, GameDevices& devices, QWidget* parent);

  // One reading of the devices: the list, the live values and the travel being
  // recorded. Its timer calls it every 60 ms.
  void refresh();

 private:
  struct AxisRow {
    QProgressBar* raw;
    QComboBox* role;
    QPushButton* travel;
    QSpinBox* deadZone;
    QLabel* reads;
  };
  struct ButtonRow {
    QLabel* state;
    QComboBox* action;
  };

  KnownDevice* shownDevice();
  void listDevices();
  void buildRows();
  void showValues();

  DeviceControls& controls_;
  GameDevices& devices_;
  QComboBox* deviceList_;
  QLabel* noDevice_;
  QCheckBox* enabled_;
  QWidget* rows_;
  QGridLayout* grid_;
  std::vector<AxisRow> axisRows_;
  std::vector<ButtonRow> buttonRows_;
  std::set<std::size_t> recordingTravel_;  // axes of the shown device
  QTimer timer_;
};

}  // namespace pelvoro
