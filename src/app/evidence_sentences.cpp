/*
 * Puts a backtest's figures into translated sentences, one per line. EvidenceSentences fixes their
 * order and stops early when no period could be compared; the helpers above it each word one part
 * of the result. Figures come already formatted as text from the analysis helpers, so the code
 * here decides just the wording and which sentences appear.
 */
#include "app/evidence_sentences.h"

#include <QCoreApplication>

#include "analysis/evidence_text.h"
#include "app/display_text.h"
#include "app/type_titles.h"

namespace vextora {

namespace {

// The context of the sentences' translations.
class Words {
  Q_DECLARE_TR_FUNCTIONS(vextora::EvidenceSentences)
};

QString Shown(const std::string& figure) { return QString::fromStdString(figure); }

// The closing verdict is taken from the same p-value that the sentence prints, so figure and words
// cannot disagree.
QString StrategySentence(const StrategyFigures& strategy) {
  return Words::tr("选共识最高的前 %1 组：共 %2 注，中 %3 注，随机期望 %4 注，%5：%6。")
      .arg(strategy.pick)
      .arg(static_cast<qulonglong>(strategy.tickets))
      .arg(static_cast<qulonglong>(strategy.winningTickets))
      .arg(Shown(ExpectedText(strategy.expectedWinningTickets)),
           Shown(PValueClause(strategy.pValue)),
           BetterThanChance(strategy.pValue) ? Words::tr("好于随机") : Words::tr("不比随机好"));
}

QString ChanceSentence(const ChanceFigures& chance) {
  return Words::tr("各预测文件命中开奖号码共 %1 次，随机期望 %2 次，%3。")
      .arg(static_cast<qulonglong>(chance.observed))
      .arg(Shown(ExpectedText(chance.expected)), Shown(PValueClause(chance.pValue)));
}

QString ForecastersSentence(const BacktestResult& result) {
  QStringList better;
  for (const ForecasterRecord& f : result.forecasters) {
    // Judged by the p-value adjusted for the number of forecasters, which is also the one shown in
    // brackets.
    if (!BetterThanChance(f.pAdjusted)) continue;
    better.append(
        Words::tr("%1（校正后 %2）").arg(PathForDisplay(f.name), Shown(PValueClause(f.pAdjusted))));
  }
  if (better.isEmpty()) return Words::tr("按预测者人数校正后（Holm），没有一位预测者好于随机。");
  return Words::tr("按预测者人数校正后（Holm），好于随机的预测者：%1。")
      .arg(better.join(Words::tr("、")));
}

}  // namespace

QString MoneySentence(const StrategyFigures& strategy, const Stake& stake) {
  const StrategyMoney money = MoneyOf(strategy, stake);
  // Without a rate of return %6 becomes an empty string, and the net amount is followed directly
  // by the semicolon.
  const QString roi =
      money.roi ? Words::tr("（回报率 %1%）").arg(Shown(RoiText(*money.roi))) : QString();
  return Words::tr("每注 %1，中一注得 %2：投入 %3，返还 %4，净得 %5%6；随机期望净得 %7。")
      .arg(Shown(MoneyText(stake.price)), Shown(MoneyText(stake.payout)),
           Shown(MoneyText(money.cost)), Shown(MoneyText(money.returned)),
           Shown(MoneyText(money.net)), roi, Shown(MoneyText(money.expectedNet)));
}

QString EvidenceSentences(StatType type, const BacktestResult& result,
                          const std::optional<Stake>& stake, int digits) {
  const StrategyFigures& strategy = result.strategy;
  QStringList lines = {Words::tr("%1回测，%2 期有可读的文件。")
                           .arg(TypeTitle(type, digits))
                           .arg(static_cast<qulonglong>(strategy.periods))};
  // With no period there is nothing to set against chance: the text ends after two lines, without
  // money, forecasters or the closing caution.
  if (strategy.periods == 0) {
    lines.append(Words::tr("没有一期有可读的文件，无从与随机比较。"));
    return lines.join('\n');
  }
  lines.append(StrategySentence(strategy));
  // Money is told just for a given stake; the other sentences do not depend on it.
  if (stake) lines.append(MoneySentence(strategy, *stake));
  lines.append(ChanceSentence(result.chance));
  lines.append(ForecastersSentence(result));
  lines.append(
      Words::tr("注意：看过几种设置的结果后再挑出的设置（另一个组数、类型或过滤条件）没有有效的 p "
                "值：每试一种设置，就多做了一次检验。"));
  return lines.join('\n');
}

}  // namespace vextora
