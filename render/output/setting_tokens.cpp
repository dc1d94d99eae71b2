/*
 * Converts each output setting between its enum and the text or flags kept in the form states.
 * Each token function maps a choice to one fixed string. Each setter writes that string into the
 * form's edit field. Each reader matches the stored text back through choiceOf using the same
 * token function, so a written token reads back as the same choice, and text matching no token
 * gives nullopt. The two crops are kept as a pair of radio-button flags rather than as text.
 */
#include "render/output/setting_tokens.h"

#include "core/project/dialog_states.h"
#include "core/project/form1_state.h"

#include <initializer_list>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// Tries the choices in list order and returns the first whose token equals `token` exactly; empty
// or unknown text gives nullopt.
template<typename Choice, typename TokenOf>
std::optional<Choice> choiceOf(const QString &token, std::initializer_list<Choice> choices, TokenOf tokenOf)
{
    for (Choice choice : choices) {
        if (tokenOf(choice) == token)
            return choice;
    }
    return std::nullopt;
}

} // namespace

QString tvStandardToken(TvStandard standard)
{
    // Any standard other than Pal gives the NTSC token.
    return standard == TvStandard::Pal ? u"PAL"_s : u"NTSC"_s;
}

QString pictureQualityToken(PictureQuality quality)
{
    // Any quality other than Normal gives the second token.
    return quality == PictureQuality::Normal ? u"yiban_huazhi"_s : u"gaoqing_huazhi"_s;
}

void setTvStandard(Form1State &form1, TvStandard standard)
{
    form1.Edit_VCDSVCDDVD_zhishi.setText(tvStandardToken(standard));
}

std::optional<TvStandard> tvStandard(const Form1State &form1)
{
    return choiceOf(form1.Edit_VCDSVCDDVD_zhishi.text(), {TvStandard::Pal, TvStandard::Ntsc}, tvStandardToken);
}

void setPictureQuality(Form1State &form1, PictureQuality quality)
{
    form1.Edit_huanmian_zhiliang.setText(pictureQualityToken(quality));
}

std::optional<PictureQuality> pictureQuality(const Form1State &form1)
{
    return choiceOf(form1.Edit_huanmian_zhiliang.text(), {PictureQuality::Normal, PictureQuality::High},
                    pictureQualityToken);
}

void setLandscapeCrop(Form17State &state, LandscapeCrop crop)
{
    // Both flags are written, so for FullScreen or TemplateDefault exactly one of them is true.
    state.suiRadioButton_hengzhaopian_quanping = crop == LandscapeCrop::FullScreen;
    state.suiRadioButton_hengzhaopian_moren = crop == LandscapeCrop::TemplateDefault;
}

LandscapeCrop landscapeCrop(const Form17State &state)
{
    // Only the "moren" flag is read: if both flags are set this gives TemplateDefault, and if
    // neither is set it gives FullScreen.
    return state.suiRadioButton_hengzhaopian_moren ? LandscapeCrop::TemplateDefault : LandscapeCrop::FullScreen;
}

void setPortraitCrop(Form17State &state, PortraitCrop crop)
{
    state.suiRadioButton_shuzhaopian_jubufangda = crop == PortraitCrop::Enlarge;
    state.suiRadioButton_shuzhaopian_moren = crop == PortraitCrop::TemplateDefault;
}

PortraitCrop portraitCrop(const Form17State &state)
{
    // Same rule as landscapeCrop: only the "moren" flag decides.
    return state.suiRadioButton_shuzhaopian_moren ? PortraitCrop::TemplateDefault : PortraitCrop::Enlarge;
}

QString lyricTypeToken(LyricType type)
{
    switch (type) {
    case LyricType::Lrc:
        return u"shiyong_lrc"_s;
    case LyricType::Karaoke:
        return u"shiyong_ksc"_s;
    case LyricType::Both:
        return u"shiyong_lrcksc"_s;
    }
    // A value outside the three cases gives an empty token. No listed choice has that token, so
    // lyricType reads it back as nullopt.
    return {};
}

void setLyricType(Form49State &state, LyricType type)
{
    state.Edit1_shiyong_lrc_or_ksc.setText(lyricTypeToken(type));
}

std::optional<LyricType> lyricType(const Form49State &state)
{
    return choiceOf(state.Edit1_shiyong_lrc_or_ksc.text(), {LyricType::Lrc, LyricType::Karaoke, LyricType::Both},
                    lyricTypeToken);
}

} // namespace velumo
