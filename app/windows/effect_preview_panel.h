#pragma once

#include "effects/effect_preview.h"

#include <QFrame>
#include <QList>

#include <optional>

class QLabel;

namespace velumo {

// The text effect window's preview area Panel_LRC (513 × 289, the size stored positions and
// sizes refer to): the sample label Label_wenzi while editing, and during a preview run one
// label per caption, named "Label_" and its table row, placed by the captions' motion rule.
class EffectPreviewPanel : public QFrame
{
    Q_OBJECT

public:
    explicit EffectPreviewPanel(QWidget *parent = nullptr);

    QLabel *sampleLabel() const { return m_sample; }
    // The sample shows `effect`'s text in its colour, face, size and styles.
    void showSample(const TextEffect &effect);

    // Starts a run over `captions`, the records of table rows `rows`: the sample hides and
    // every caption gets its hidden label.
    void startRun(const QList<TextEffect> &captions, const QList<int> &rows);
    // Shows the captions where they are at `tick`. Whether the run is over then.
    bool showTick(qint64 tick);
    // Ends the run: the captions' labels go and the sample shows again.
    void stopRun();
    bool running() const { return m_run.has_value(); }

private:
    QLabel *m_sample;
    std::optional<EffectPreview> m_run;
    QList<QLabel *> m_captions;
};

} // namespace velumo
