/*
 * Words a backtest's figures as Chinese sentences in a fixed order: the setting, the strategy, the
 * files as a whole, the single forecasters and a closing caution. The figures come ready from the
 * result, except the money, which MoneyOf derives from a strategy and a stake. Under a rule the
 * strategy is told twice, once with the rule and once without, so the two can be compared.
 */
#include "cli/evidence_sentences.h"

#include "analysis/evidence_text.h"
#include "cli/type_names.h"
#include "files/display_utf8.h"

namespace vextora {
namespace {

// The lead goes before the sentence, so one wording serves the rule's strategy and the baseline.
std::string StrategySentence(const StrategyFigures& strategy, bool filtered,
                             const std::string& lead = "") {
  return lead + "选共识最高的前 " + std::to_string(strategy.pick) + " 组" +
         (filtered ? "中通过缩水条件的号码" : "") + "：共 " + std::to_string(strategy.tickets) +
         " 注，中 " + std::to_string(strategy.winningTickets) + " 注，随机期望 " +
         ExpectedText(strategy.expectedWinningTickets) + " 注，" + PValueClause(strategy.pValue) +
         (BetterThanChance(strategy.pValue) ? "：好于随机" : "：不比随机好") + "。\n";
}

std::string MoneySentence(const StrategyFigures& strategy, const Stake& stake) {
  const StrategyMoney money = MoneyOf(strategy, stake);
  // The return rate is left out when MoneyOf gives none.
  return "每注 " + MoneyText(stake.price) + "，中一注得 " + MoneyText(stake.payout) + "：投入 " +
         MoneyText(money.cost) + "，返还 " + MoneyText(money.returned) + "，净得 " +
         MoneyText(money.net) + (money.roi ? "（回报率 " + RoiText(*money.roi) + "%）" : "") +
         "；随机期望净得 " + MoneyText(money.expectedNet) + "。\n";
}

std::string ChanceSentence(const ChanceFigures& chance) {
  return "各预测文件命中开奖号码共 " + std::to_string(chance.observed) + " 次，随机期望 " +
         ExpectedText(chance.expected) + " 次，" + PValueClause(chance.pValue) + "。\n";
}

std::string ForecastersSentence(const BacktestResult& result) {
  std::string better;
  for (const ForecasterRecord& f : result.forecasters) {
    // Judged by the adjusted p-value, not the raw one: with many forecasters tested, some would
    // look good by luck alone.
    if (!BetterThanChance(f.pAdjusted)) continue;
    better += (better.empty() ? "" : "、") + DisplayUtf8(f.name) + "（校正后 " +
              PValueClause(f.pAdjusted) + "）";
  }
  if (better.empty()) return "按预测者人数校正后（Holm），没有一位预测者好于随机。\n";
  return "按预测者人数校正后（Holm），好于随机的预测者：" + better + "。\n";
}

}  // namespace

std::string RuleText(const ForecasterRule& rule) {
  const std::string window = "近 " + std::to_string(rule.window) + " 期";
  return rule.kind == RuleKind::Best
             ? "只统计" + window + "战绩最好的 " + std::to_string(rule.best) + " 位预测者"
             : "按" + window + "战绩加权";
}

std::string EvidenceSentences(StatType type, const BacktestResult& result,
                              const std::optional<Stake>& stake,
                              const std::optional<std::string>& filterPath,
                              const std::optional<ForecasterRule>& rule) {
  const StrategyFigures& strategy = result.strategy;
  std::string text = std::string(ChineseTypeName(type)) + "回测，" +
                     (filterPath ? "缩水条件 " + DisplayUtf8(*filterPath) + "，" : "") +
                     (rule ? RuleText(*rule) + "，" : "") + std::to_string(result.chance.periods) +
                     " 期有可读的文件。\n";
  // With no readable period there is nothing to compare, so the text ends here, without the
  // closing caution.
  if (result.chance.periods == 0) return text + "没有一期有可读的文件，无从与随机比较。\n";
  // No forecaster had a record to choose by, so the strategy and money sentences are skipped; the
  // chance and forecaster sentences still follow.
  if (rule && strategy.periods == 0) {
    text += "预测者都还没有战绩，规则无从选号。\n";
  } else if (rule) {
    text += StrategySentence(strategy, filterPath.has_value(), RuleText(*rule) + "，");
    if (stake) text += MoneySentence(strategy, *stake);
    // Dereferenced without a test: whoever passes a rule must also pass a result that holds a
    // baseline.
    const StrategyFigures& baseline = *result.baselineStrategy;
    text += StrategySentence(baseline, filterPath.has_value(),
                             "同样 " + std::to_string(baseline.periods) + " 期不用规则，");
    if (stake) text += MoneySentence(baseline, *stake);
  } else {
    text += StrategySentence(strategy, filterPath.has_value());
    if (stake) text += MoneySentence(strategy, *stake);
  }
  text += ChanceSentence(result.chance) + ForecastersSentence(result);
  return text +
         "注意：看过几种设置的结果后再挑出的设置（另一个组数、类型或过滤条件）没有有效的 p "
         "值：每试一种设置，就多做了一次检验。\n";
}

}  // namespace vextora
