#pragma once
// Lunaford's own pictures: the tavern table, the two window views and the lantern.
#include <QImage>
#include <QRect>

namespace reviva::art::lunaford {

constexpr int kTableWidth = 618;
constexpr int kTableHeight = 420;
// Where the views are set into the background (the window opening).
const QRect kViewRect(196, 6, 226, 118);

QImage Background();
QImage HarbourAtNight();
QImage LighthouseAtDawn();
QImage LanternFrame(int frame);  // 0..2
QImage Marker();

}  // namespace reviva::art::lunaford
