#include "app/windows/effect_preview_panel.h"

#include "core/drawing/colour_number.h"

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString textColourStyle(const QString &objectName, int colourNumber)
{
    return u"QLabel#%1 { color: %2; background: transparent; }"_s.arg(objectName, colourFromNumber(colourNumber).name());
}

// A label as large as the caption's text and nothing more, so it sits where the rule says.
QLabel *captionLabel(const TextEffect &effect, const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(effect.text, parent);
    label->setObjectName(objectName);
    label->setFont(captionPreviewFont(effect));
    label->setStyleSheet(textColourStyle(objectName, effect.colourNumber));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

} // namespace

EffectPreviewPanel::EffectPreviewPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(u"Panel_LRC"_s);
    setFixedSize(kEffectPanelWidth, kEffectPanelHeight);
    setStyleSheet(u"QFrame#Panel_LRC { border: none; background: rgb(29, 24, 18); }"_s);
    // Moving labels repaint only what they cross.
    setAttribute(Qt::WA_OpaquePaintEvent, false);

    TextEffect sample;
    m_sample = captionLabel(sample, u"Label_wenzi"_s, this);
    m_sample->move(8, 16);
    showSample(sample);
}

void EffectPreviewPanel::showSample(const TextEffect &effect)
{
    m_sample->setText(effect.text);
    m_sample->setFont(captionPreviewFont(effect));
    m_sample->setStyleSheet(textColourStyle(m_sample->objectName(), effect.colourNumber));
    m_sample->resize(captionLabelSize(effect));
}

void EffectPreviewPanel::startRun(const QList<TextEffect> &captions, const QList<int> &rows)
{
    stopRun();
    m_sample->hide();
    m_run.emplace(captions, size());
    for (int i = 0; i < captions.size(); ++i) {
        QLabel *label = captionLabel(captions[i], u"Label_%1"_s.arg(rows.value(i, i)), this);
        label->resize(m_run->labelSize(i));
        label->hide();
        label->raise();
        m_captions.append(label);
    }
}

bool EffectPreviewPanel::showTick(qint64 tick)
{
    if (!m_run)
        return true;
    for (int i = 0; i < m_captions.size(); ++i) {
        const CaptionPlace place = m_run->placeAt(i, tick);
        if (place.moving)
            m_captions[i]->move(place.topLeft);
        m_captions[i]->setVisible(place.moving);
    }
    return m_run->endedAt(tick);
}

void EffectPreviewPanel::stopRun()
{
    qDeleteAll(m_captions);
    m_captions.clear();
    m_run.reset();
    m_sample->show();
}

} // namespace velumo
