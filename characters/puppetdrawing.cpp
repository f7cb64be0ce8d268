// The characters on the table: each drawn with its current layer, and every change of a layer
// drawn again inside its own area (what lies below, the character, what lies over), so that
// the back buffer and the screen always agree and only that area is shown.
#include "players.h"
#include "puppetlayers.h"
#include "tablebuffer.h"

void TfrmPlayers::DrawPuppet(Seat seat) {
  if (CanDraw(seat)) DrawSeatLayers(seat, stage_->StageBuffer());
}

void TfrmPlayers::DrawPuppetBody(Seat seat) {
  if (!CanDraw(seat)) return;
  DrawPuppetBodyOn(stage_->StageBuffer(), GetPuppet(seat));
  if (!GetPuppet(seat).talking) DrawNetPhoto(seat, stage_->StageBuffer());
}

// A network player's own picture covers the body while he is not talking; while he talks his
// mouth moves on the body.
void TfrmPlayers::DrawSeatLayers(Seat seat, TableBuffer& buffer) {
  const PuppetRecord& record = GetPuppet(seat);
  if (record.talking || !SeatShowsNetPhoto(seat)) {
    DrawPuppetLayersOn(buffer, record);
    return;
  }
  DrawPuppetBodyOn(buffer, record);
  DrawNetPhoto(seat, buffer);
}

void TfrmPlayers::DrawGesture(Seat seat, int16_t gesture) {
  if (CanDraw(seat)) DrawPuppetGestureOn(stage_->StageBuffer(), GetPuppet(seat), gesture);
}

void TfrmPlayers::DrawPose(Seat seat, int16_t pose) {
  if (CanDraw(seat)) DrawPuppetPoseOn(stage_->StageBuffer(), GetPuppet(seat), pose);
}

void TfrmPlayers::DrawMouth(Seat seat, int16_t frame) {
  if (CanDraw(seat)) DrawPuppetMouthOn(stage_->StageBuffer(), GetPuppet(seat), frame);
}

void TfrmPlayers::DrawEyes(Seat seat, int16_t value) {
  if (CanDraw(seat)) DrawPuppetEyesOn(stage_->StageBuffer(), GetPuppet(seat), value);
}

Rect TfrmPlayers::GetBodyRect(Seat seat) const { return PuppetBodyRect(GetPuppet(seat)); }

Rect TfrmPlayers::GetGestureRect(Seat seat) const { return PuppetGestureRect(GetPuppet(seat)); }

Rect TfrmPlayers::GetPoseRect(Seat seat, int16_t pose) const { return PuppetPoseRect(GetPuppet(seat), pose); }

Rect TfrmPlayers::GetMouthRect(Seat seat) const { return PuppetMouthRect(GetPuppet(seat)); }

Rect TfrmPlayers::GetEyesRect(Seat seat, int16_t value) const {
  if (!IsOpponent(seat)) return Rect{};
  return PuppetEyesRect(GetPuppet(seat), value);
}

Rect TfrmPlayers::GetPuppetExtent(Seat seat) const { return PuppetExtent(GetPuppet(seat)); }

void TfrmPlayers::RedrawBelowPuppet(Seat seat) {
  if (!stage_) return;
  TableBuffer& buffer = stage_->StageBuffer();
  buffer.Erase(Rect{0, 0, buffer.Width(), buffer.Height()});
  stage_->DrawBelowPuppets();
  // Across stands behind the two others; Left and Right each behind the one being drawn.
  if (seat == 2) {
    DrawPuppet(3);
    DrawPuppet(4);
  } else if (seat == 4) {
    DrawPuppet(3);
    DrawPuppet(2);
  }
}

void TfrmPlayers::RedrawTableOverlays(Seat seat) {
  if (!stage_) return;
  stage_->DrawHandOverlays();
  if (seat == 3) {
    DrawPuppet(2);
    DrawPuppet(4);
  }
  stage_->DrawBoardOverlays();
}

void TfrmPlayers::RedrawLayer(Seat seat, const Rect& area, const std::function<void()>& draw) {
  if (!CanDraw(seat) || !HasArea(area)) return;
  TableBuffer& buffer = stage_->StageBuffer();
  const auto previous = buffer.PushClipRect(area);
  RedrawBelowPuppet(seat);
  draw();
  RedrawTableOverlays(seat);
  buffer.PopClipRect(previous);
  stage_->ShowStageArea(area);
}

void TfrmPlayers::ChangeLayers(Seat seat, const std::function<void(PuppetRecord&)>& change) {
  PuppetRecord& record = GetPuppet(seat);
  // What showed and what shows now: a layer that goes (the closed eyes a mouth frame replaces)
  // must leave the screen as surely as the one that comes.
  const Rect before = PuppetLayerArea(record);
  change(record);
  Rect area = UnionRect(before, PuppetLayerArea(record));
  // The picture comes and goes as the talking starts and stops.
  if (SeatShowsNetPhoto(seat)) area = UnionRect(area, GetPhotoRect(seat));
  RedrawLayer(seat, area, [&] { DrawSeatLayers(seat, stage_->StageBuffer()); });
}

void TfrmPlayers::SetPose(Seat seat, int16_t pose) {
  if (!IsOpponent(seat) || pose < 0 || pose > 2 || !IsSeatActive(seat)) return;
  ChangeLayers(seat, [&](PuppetRecord& record) {
    record.poseLayer = uint8_t(pose);
    record.poseEnd = 0;
    record.eyesLayer = 0;
    record.mouthLayer = 0;
  });
}

void TfrmPlayers::SetMouth(Seat seat, int16_t frame) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return;
  // A character without a mouth sheet keeps its face.
  if (GetPuppet(seat).mouthSheet.picture.width() <= 0) return;
  ChangeLayers(seat, [&](PuppetRecord& record) {
    record.mouthLayer = uint16_t(frame);
    record.eyesLayer = 0;
    if (frame == 0) record.poseLayer = 0;
  });
}

void TfrmPlayers::SetEyes(Seat seat, int16_t value) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return;
  // A picture has no eyes to close or turn.
  if (SeatShowsNetPhoto(seat)) value = 0;
  ChangeLayers(seat, [&](PuppetRecord& record) {
    record.eyesLayer = uint8_t(value);
    // Open eyes are the body: whatever else showed goes with it.
    if (value == 0) {
      record.poseLayer = 0;
      record.mouthLayer = 0;
      record.gestureLayer = 0;
    }
  });
}

void TfrmPlayers::SetGesture(Seat seat, int16_t gesture) {
  if (!IsOpponent(seat) || !IsSeatActive(seat)) return;
  if (SeatShowsNetPhoto(seat)) gesture = 0;
  ChangeLayers(seat, [&](PuppetRecord& record) {
    record.gestureLayer = uint16_t(gesture);
    record.mouthLayer = 0;
    record.eyesLayer = 0;
    record.poseLayer = 0;
  });
}
