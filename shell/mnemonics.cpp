#include "shell/mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>
#include <vector>

namespace qsx::shell {

namespace {

bool usable(QChar c) {
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// The places of a caption's letters and digits in the order they are preferred: the starts of
// words first, then the rest.
std::vector<qsizetype> candidates(const QString& caption) {
    std::vector<qsizetype> places;
    for (bool wordStart : {true, false})
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const bool start = i == 0 || !caption[i - 1].isLetterOrNumber();
            if (usable(caption[i]) && start == wordStart)
                places.push_back(i);
        }
    return places;
}

// Letters given so far, by letter: the caption holding it and the place in that caption.
struct Matching {
    const QStringList& captions;
    std::vector<std::vector<qsizetype>> places;
    std::map<QChar, std::pair<qsizetype, qsizetype>> owner;
    std::vector<qsizetype> chosen;

    // The caption's first free letter; false when every one is taken.
    bool take(qsizetype caption) {
        for (qsizetype at : places[static_cast<size_t>(caption)])
            if (!owner.count(captions[caption][at].toLower())) {
                hold(caption, at);
                return true;
            }
        return false;
    }
    // Gives the caption a letter that another caption holds, when that caption can move to
    // another letter of its own (so that as many entries as the letters allow get one).
    bool displace(qsizetype caption, std::set<QChar>& tried) {
        for (qsizetype at : places[static_cast<size_t>(caption)]) {
            const QChar letter = captions[caption][at].toLower();
            if (!tried.insert(letter).second)
                continue;
            auto held = owner.find(letter);
            if (held == owner.end() || take(held->second.first) ||
                displace(held->second.first, tried)) {
                hold(caption, at);
                return true;
            }
        }
        return false;
    }
    void hold(qsizetype caption, qsizetype at) {
        owner[captions[caption][at].toLower()] = {caption, at};
        chosen[static_cast<size_t>(caption)] = at;
    }
};

}  // namespace

QStringList WithMnemonics(const QStringList& captions) {
    Matching m{captions, {}, {}, std::vector<qsizetype>(static_cast<size_t>(captions.size()), -1)};
    for (const QString& caption : captions)
        m.places.push_back(candidates(caption));
    // Each caption its first free letter, in menu order; then the ones left without a letter
    // take one from a caption that can do with another.
    for (qsizetype i = 0; i < captions.size(); ++i)
        m.take(i);
    for (qsizetype i = 0; i < captions.size(); ++i) {
        std::set<QChar> tried;
        if (m.chosen[static_cast<size_t>(i)] < 0)
            m.displace(i, tried);
    }
    QStringList marked;
    for (qsizetype c = 0; c < captions.size(); ++c) {
        const QString& caption = captions[c];
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == m.chosen[static_cast<size_t>(c)])
                text += QLatin1Char('&');
            text += caption[i];
            if (caption[i] == QLatin1Char('&'))
                text += QLatin1Char('&');
        }
        marked << text;
    }
    return marked;
}

QString WithoutMnemonic(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return QChar();
}

void AssignMnemonics(QWidget* menuOrBar) {
    QList<QAction*> entries;
    for (QAction* a : menuOrBar->actions())
        if (!a->isSeparator())
            entries << a;
    QStringList captions;
    for (QAction* a : entries)
        captions << WithoutMnemonic(a->text());
    const QStringList marked = WithMnemonics(captions);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entries[i]->setText(marked[i]);
        if (QMenu* sub = entries[i]->menu())
            AssignMnemonics(sub);
    }
}

}  // namespace qsx::shell
