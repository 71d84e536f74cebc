<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>vextora::AnalysisWindow</name>
    <message>
        <location filename="../analysis_window.cpp" line="56"/>
        <source>出现于 %1 个文件  第 %2 组（共 %3 个号码）</source>
        <translation>files: %1  group %2 (size %3)</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="66"/>
        <location filename="../analysis_window.cpp" line="156"/>
        <source>统计分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="477"/>
        <source>四位数字</source>
        <translation>four digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="81"/>
        <source>核对</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="82"/>
        <source>开奖号码(&amp;D)</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="101"/>
        <location filename="../analysis_window.cpp" line="168"/>
        <source>号码表</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="102"/>
        <location filename="../analysis_window.cpp" line="172"/>
        <source>分布图</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="104"/>
        <source>缩水</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="108"/>
        <source>回测</source>
        <translation>Backtest</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="165"/>
        <source>开奖号码</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="166"/>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="169"/>
        <location filename="../analysis_window.cpp" line="240"/>
        <source>开奖号码的候选号码</source>
        <translation>Candidates of the draw</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="170"/>
        <source>含此号码的文件</source>
        <translation>Files holding the code</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="171"/>
        <source>文件内容</source>
        <translation>File text</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="174"/>
        <source>分页</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="187"/>
        <source>如 12 或 *4</source>
        <translation>e.g. 12 or *4</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="188"/>
        <source>列出含这几位的号码；* 代表任一位</source>
        <translation>Lists the codes that hold these digits; * stands for any digit</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="191"/>
        <source>只列次数范围内</source>
        <translation>Count range only</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="218"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="219"/>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="220"/>
        <source>导出 XLSX...</source>
        <translation>Export XLSX...</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="222"/>
        <source>筛选(&amp;F)</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="279"/>
        <source>出现的文件数</source>
        <translation>Files holding a code</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="279"/>
        <source>号码数</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="281"/>
        <source>出现于 %1 个文件：%2 个号码</source>
        <translation>files: %1, codes: %2</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="288"/>
        <source>导出 PNG...</source>
        <translation>Export PNG...</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="285"/>
        <source>选中号码所在的柱</source>
        <translation>Bar of the selected code</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="285"/>
        <source>开奖号码所在的柱</source>
        <translation>Bars of the draw&apos;s candidates</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="286"/>
        <source>对数刻度(&amp;L)</source>
        <translation>&amp;Log scale</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="173"/>
        <source>对数刻度</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="287"/>
        <source>号码数相差百倍以上时默认使用，小的组也看得见</source>
        <translation>On by default when the group sizes differ more than a hundredfold, so that small groups show</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="149"/>
        <source>统计分析 - %1</source>
        <translation>Analysis - %1</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="304"/>
        <source>复制选中的行</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="399"/>
        <source>尚未统计：在主窗口按“统计”后，这里显示其结果。</source>
        <translation>Nothing tallied yet: press “Tally” in the main window and its result shows here.</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="403"/>
        <source>%1，%2 个文件，次数 %3 至 %4</source>
        <translation>%1, files: %2, count %3 to %4</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="409"/>
        <source>%1 个号码（经缩水）</source>
        <translation>codes: %1 (filtered)</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="410"/>
        <source>%1 个号码</source>
        <translation>codes: %1</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="475"/>
        <source>三位数字</source>
        <translation>three digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="476"/>
        <source>五位数字</source>
        <translation>five digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="508"/>
        <source>开奖号码须为三位数字</source>
        <translation>A draw is three digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="509"/>
        <source>开奖号码须为五位数字</source>
        <translation>A draw is five digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="510"/>
        <source>开奖号码须为四位数字</source>
        <translation>A draw is four digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="525"/>
        <source>统计分析.csv</source>
        <translation>analysis.csv</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="533"/>
        <source>无法生成 XLSX 文件：</source>
        <translation>Cannot make the XLSX file: </translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="536"/>
        <source>统计分析.xlsx</source>
        <translation>analysis.xlsx</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="540"/>
        <source>分布图.png</source>
        <translation>chart.png</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="110"/>
        <source>预测者</source>
        <translation>Forecasters</translation>
    </message>
</context>
<context>
    <name>vextora::BacktestView</name>
    <message>
        <location filename="../backtest_view.cpp" line="155"/>
        <source>每期一个子文件夹</source>
        <translation>one sub-folder per period</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="158"/>
        <source>每行“期号 开奖号码”</source>
        <translation>“period draw” on each line</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="163"/>
        <source>开始回测</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="164"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="171"/>
        <source>策略：每期买共识最高的前几组号码，每个号码一注</source>
        <translation>Strategy: each period, one ticket on each code of the top groups by agreement</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="176"/>
        <source>金额</source>
        <translation>amount</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="180"/>
        <source>注数</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="180"/>
        <location filename="../backtest_view.cpp" line="219"/>
        <source>中奖注数</source>
        <translation>Winning tickets</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="180"/>
        <source>中奖期数</source>
        <translation>Periods won</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="180"/>
        <source>p 值</source>
        <translation>p-value</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="181"/>
        <source>投入</source>
        <translation>Cost</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="181"/>
        <source>返还</source>
        <translation>Return</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="181"/>
        <source>净得</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="181"/>
        <source>随机期望净得</source>
        <translation>Net by chance</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="181"/>
        <source>回报率</source>
        <translation>Return on cost</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="252"/>
        <source>前几组(&amp;R)</source>
        <translation>Top g&amp;roups</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="184"/>
        <source>每注价格(&amp;A)</source>
        <translation>Ticket price (&amp;A)</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="186"/>
        <source>中一注得(&amp;B)</source>
        <translation>Payout per win (&amp;B)</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="219"/>
        <source>期号</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="219"/>
        <source>开奖号码</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="219"/>
        <source>文件数</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="219"/>
        <source>选中注数</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="220"/>
        <source>号码</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="220"/>
        <location filename="../backtest_view.cpp" line="230"/>
        <source>出现文件数</source>
        <translation>Files holding it</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="220"/>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="220"/>
        <source>组内号码数</source>
        <translation>Codes in group</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="222"/>
        <source>预测者</source>
        <translation>Forecaster</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="222"/>
        <location filename="../backtest_view.cpp" line="226"/>
        <source>期数</source>
        <translation>Periods</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="222"/>
        <source>命中</source>
        <translation>Hits</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="222"/>
        <source>命中率</source>
        <translation>Hit rate</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="180"/>
        <location filename="../backtest_view.cpp" line="222"/>
        <location filename="../backtest_view.cpp" line="238"/>
        <source>随机期望</source>
        <translation>By chance</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="223"/>
        <source>提升倍数</source>
        <translation>Lift</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="223"/>
        <source>校正后 p</source>
        <translation>Adjusted p</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="226"/>
        <location filename="../backtest_view.cpp" line="297"/>
        <source>最佳号码所在组</source>
        <translation>Group of the best code</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="227"/>
        <source>第 %1 组：%2 期</source>
        <translation>group %1, periods: %2</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="230"/>
        <source>候选号码数</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="232"/>
        <source>出现于 %1 个文件：开奖号码落在此 %2 个，随机期望 %3 个</source>
        <translation>files: %1, draws&apos; candidates: %2, by chance: %3</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="238"/>
        <source>开奖号码落在此</source>
        <translation>Draws&apos; candidates</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="238"/>
        <source>有开奖号码落在此</source>
        <translation>a draw fell here</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="247"/>
        <source>期文件夹所在目录(&amp;P)</source>
        <translation>&amp;Periods folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="248"/>
        <source>开奖号码文件(&amp;W)</source>
        <translation>Dra&amp;ws file</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="250"/>
        <source>统计类型(&amp;T)</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="282"/>
        <source>期文件夹所在目录</source>
        <translation>Periods folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="283"/>
        <source>选择期文件夹所在目录</source>
        <translation>Choose the periods folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="284"/>
        <source>开奖号码文件</source>
        <translation>Draws file</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="285"/>
        <location filename="../backtest_view.cpp" line="404"/>
        <source>选择开奖号码文件</source>
        <translation>Choose the draws file</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="286"/>
        <source>统计类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="289"/>
        <source>回测进度</source>
        <translation>Backtest progress</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="290"/>
        <source>前几组</source>
        <translation>Top groups</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="291"/>
        <source>每注价格</source>
        <translation>Ticket price</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="292"/>
        <source>中一注得</source>
        <translation>Payout per win</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="293"/>
        <source>回测结论</source>
        <translation>Backtest findings</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="294"/>
        <source>各级开奖号码与随机期望</source>
        <translation>Draws by agreement against chance</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="295"/>
        <source>各期结果</source>
        <translation>Periods</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="296"/>
        <source>预测者排行</source>
        <translation>Forecasters</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="298"/>
        <source>回测说明</source>
        <translation>Backtest notes</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="301"/>
        <source>回测各期.csv</source>
        <translation>backtest-periods.csv</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="302"/>
        <source>回测预测者.csv</source>
        <translation>backtest-forecasters.csv</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="327"/>
        <source>复制选中的行</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="331"/>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="398"/>
        <source>请选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="398"/>
        <source>选择每期文件夹所在的目录</source>
        <translation>Choose the folder that holds the period folders</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="412"/>
        <source>请选择期文件夹所在的目录和开奖号码文件。</source>
        <translation>Choose the periods folder and the draws file.</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="453"/>
        <source>回测已取消。</source>
        <translation>Backtest cancelled.</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="472"/>
        <source>期 %1 没有开奖号码，未计入</source>
        <translation>Period %1 has no draw and is left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="476"/>
        <source>开奖号码的期 %1 没有文件夹，未计入</source>
        <translation>The draw of period %1 has no folder and is left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="589"/>
        <source>统计类型或组数已改动：以下是上次回测（%1，前 %2 组）的结果，按“开始回测”重新计算。</source>
        <translation>The type or the top groups changed: below are the last run&apos;s figures (%1, top groups: %2); press Start to work them out again.</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="473"/>
        <source>另有 %1 期没有开奖号码，未计入</source>
        <translation>%1 more periods have no draw and are left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="477"/>
        <source>另有 %1 期开奖号码没有文件夹，未计入</source>
        <translation>The draws of %1 more periods have no folder and are left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="484"/>
        <source>期 %1 没有可读的文件，未计入与随机的比较</source>
        <translation>Period %1 has no readable file and is left out of the comparison with chance</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="485"/>
        <source>另有 %1 期没有可读的文件，未计入与随机的比较</source>
        <translation>%1 more periods have no readable file and are left out of the comparison with chance</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="487"/>
        <source>期 %1 有 %2 个文件夹名称相同（编码不同），无法确定是哪一个，未计入</source>
        <translation>Period %1 has %2 folders whose names read alike (in different encodings); which one is meant is unknown, so it is left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="538"/>
        <source>回测（%1），%2 期有开奖号码</source>
        <translation>Backtest (%1), periods with a draw: %2</translation>
    </message>
</context>
<context>
    <name>vextora::BarChart</name>
    <message>
        <location filename="../bar_chart.cpp" line="254"/>
        <source>没有可画的号码</source>
        <translation>No codes to draw</translation>
    </message>
</context>
<context>
    <name>vextora::CAboutBox</name>
    <message>
        <location filename="../about_box.cpp" line="15"/>
        <source>关于 Vextora</source>
        <translation>About Vextora</translation>
    </message>
    <message>
        <location filename="../about_box.cpp" line="25"/>
        <source>Vextora %1 版</source>
        <translation>Vextora version %1</translation>
    </message>
    <message>
        <location filename="../about_box.cpp" line="30"/>
        <source>版权所有 (C) 2026 Vextora 作者</source>
        <translation>Copyright (C) 2026 the Vextora authors</translation>
    </message>
    <message>
        <location filename="../about_box.cpp" line="35"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vextora::CTallyDlg</name>
    <message>
        <location filename="../tally_dlg.cpp" line="846"/>
        <source>已应用缩水条件</source>
        <translation>Filter applied</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="842"/>
        <source>已按预测者战绩规则统计</source>
        <translation>Counted by the forecasters&apos; record rule</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="843"/>
        <source>战绩规则按%1判定：未应用</source>
        <translation>Records were judged on %1: rule not applied</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="847"/>
        <source>缩水条件不与战绩规则同用：未应用</source>
        <translation>A filter is not used with a record rule: filter not applied</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="848"/>
        <source>缩水条件只用于直码：未应用</source>
        <translation>Filters apply to Direct only: not applied</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="154"/>
        <source>目录统计已停止：写出了 %1 个目录对的结果文件，all_code.txt 未写出。</source>
        <translation>Folder pairs stopped: %1 pair files were written; all_code.txt was not.</translation>
    </message>
    <message>
        <location filename="../qt_prompter.cpp" line="83"/>
        <location filename="../tally_dlg.cpp" line="161"/>
        <source>号码Vextora统计</source>
        <translation>Vextora Number Tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.h" line="44"/>
        <source>统计完毕！！</source>
        <translation>Tally finished!</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="1063"/>
        <source>另一个目录统计正在向%1写入结果，请等它结束后再试！</source>
        <translation>Another folder pairs run is writing its results into %1; try again once it has finished.</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="19"/>
        <source>直码</source>
        <translation>Direct</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="23"/>
        <source>三定</source>
        <translation>Three fixed</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="25"/>
        <source>二定</source>
        <translation>Two fixed</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="21"/>
        <source>四定</source>
        <translation>Four fixed</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="57"/>
        <source>三位</source>
        <translation>3 digits</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="61"/>
        <source>四位</source>
        <translation>4 digits</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="59"/>
        <source>五位</source>
        <translation>5 digits</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="277"/>
        <source>位数(&amp;W)</source>
        <translation>Di&amp;gits</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="333"/>
        <source>位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="914"/>
        <source>结果已过期：位数已改变</source>
        <translation>Out of date: the digits changed</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="750"/>
        <source>正在按%1重新读取：%2 / %3</source>
        <translation>Reading again for %1: %2 / %3</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="951"/>
        <source>已停止：重新读取了 %1/%2 个文件，位数仍为%3</source>
        <translation>stopped: %1 of %2 files read again; digits stay at %3</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="235"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="237"/>
        <location filename="../tally_dlg.cpp" line="419"/>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="241"/>
        <location filename="../tally_dlg.cpp" line="415"/>
        <source>统计</source>
        <translation>Tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="242"/>
        <location filename="../tally_dlg.cpp" line="417"/>
        <location filename="../tally_dlg.cpp" line="1116"/>
        <source>统计分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="328"/>
        <source>文件名</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="329"/>
        <source>号码</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="252"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="331"/>
        <source>统计结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="334"/>
        <location filename="../tally_dlg.cpp" line="335"/>
        <source>次数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="336"/>
        <location filename="../tally_dlg.cpp" line="337"/>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="264"/>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="243"/>
        <location filename="../tally_dlg.cpp" line="418"/>
        <location filename="../tally_dlg.cpp" line="1111"/>
        <source>目录统计</source>
        <translation>Folder pairs</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="340"/>
        <source>显示次数信息</source>
        <translation>Count headers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="338"/>
        <source>码数</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="332"/>
        <source>统计类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="326"/>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="327"/>
        <location filename="../tally_dlg.cpp" line="414"/>
        <source>载入文件夹</source>
        <translation>Load folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="330"/>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="339"/>
        <source>文件与统计结果</source>
        <translation>Files and result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="416"/>
        <source>保存统计结果</source>
        <translation>Save the result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="660"/>
        <source>请选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="661"/>
        <source>选择配置文件目录</source>
        <translation>Choose the folder of the number files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="850"/>
        <source>缩水条件按%1号码判定：未应用</source>
        <translation>The filter judges numbers of %1: not applied</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="1003"/>
        <source>%1 - 目录统计 第 %2/%3 对</source>
        <translation>%1 - folder pairs, pair %2/%3</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="599"/>
        <source>已停止：载入了 %1/%2 个文件</source>
        <translation>stopped: %1 of %2 files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="1119"/>
        <location filename="../window_commands.cpp" line="63"/>
        <source>最近的文件夹(&amp;R)</source>
        <translation>&amp;Recent folders</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="1123"/>
        <location filename="../window_commands.cpp" line="61"/>
        <source>关于 Vextora(&amp;A)...</source>
        <translation>&amp;About Vextora...</translation>
    </message>
    <message>
        <location filename="../tally_dlg.h" line="47"/>
        <source>目录统计尚未完成，是否在当前目录对写完后停止？</source>
        <translation>The folder pairs are not finished. Stop once the current pair is written?</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="238"/>
        <source>文件夹(&amp;D)：</source>
        <translation>Fol&amp;der:</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="244"/>
        <source>文件名(&amp;L)</source>
        <translation>Fi&amp;les</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="249"/>
        <source>号码(&amp;N)</source>
        <translation>&amp;Numbers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="253"/>
        <source>统计结果(&amp;R)</source>
        <translation>&amp;Result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="256"/>
        <source>次数(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="260"/>
        <source>至(&amp;T)</source>
        <translation>t&amp;o</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="265"/>
        <source>显示次数信息(&amp;I)</source>
        <translation>Count h&amp;eaders</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="268"/>
        <source>码数(&amp;M)</source>
        <translation>Code&amp;s</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="274"/>
        <source>统计类型(&amp;Y)</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="246"/>
        <source>拖入文件夹或按 Ctrl+O 载入号码文件</source>
        <translation>Drop a folder here or press Ctrl+O to load number files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="248"/>
        <source>选中一个文件，这里显示它的内容</source>
        <translation>Select a file to see its contents here</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="251"/>
        <source>按“统计”（Ctrl+Return）后，这里列出结果</source>
        <translation>Press Tally (Ctrl+Return) to list the result here</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="564"/>
        <source>结果已过期：载入了新文件</source>
        <translation>Out of date: files were loaded</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="687"/>
        <source>结果已过期：清空了文件</source>
        <translation>Out of date: the files were cleared</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="716"/>
        <source>结果已过期：移除了文件</source>
        <translation>Out of date: a file was removed</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="592"/>
        <source>%1 中没有号码文件（*.txt）</source>
        <translation>%1 holds no number files (*.txt)</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="594"/>
        <source>%1 已载入，未再载入</source>
        <translation>%1 is loaded already and was not loaded again</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="596"/>
        <source>跳过了 %1 个已载入的文件</source>
        <translation>skipped %1 files loaded already</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="725"/>
        <source>次数和至要填数字，才能统计</source>
        <translation>Count and to must be numbers to tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="728"/>
        <source>次数大于至，改正后才能统计</source>
        <translation>Count is above to: correct it to tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="741"/>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="755"/>
        <source>正在载入：%1 / %2</source>
        <translation>Loading: %1 / %2</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="757"/>
        <source>载入已停止：%1 / %2</source>
        <translation>Load stopped: %1 / %2</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="761"/>
        <source>已统计</source>
        <translation>Tallied</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="763"/>
        <source>尚未统计</source>
        <translation>Not tallied yet</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="800"/>
        <source>尚未载入号码文件：统计的是 0 个文件</source>
        <translation>No number files are loaded: the tally counted 0 files</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="31"/>
        <source>载入文件夹(&amp;O)...</source>
        <translation>&amp;Open folder...</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="34"/>
        <source>清空(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="37"/>
        <source>保存统计结果(&amp;S)...</source>
        <translation>&amp;Save result...</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="40"/>
        <source>退出(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="44"/>
        <source>统计(&amp;T)</source>
        <translation>&amp;Tally</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="47"/>
        <source>目录统计(&amp;B)...</source>
        <translation>Folder &amp;pairs...</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="53"/>
        <source>停止(&amp;P)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="58"/>
        <source>统计分析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="71"/>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="79"/>
        <source>统计(&amp;S)</source>
        <translation>&amp;Tally</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="84"/>
        <source>分析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <location filename="../window_commands.cpp" line="86"/>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>vextora::CodeTableModel</name>
    <message>
        <location filename="../code_table_model.cpp" line="122"/>
        <source>号码</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../code_table_model.cpp" line="124"/>
        <source>文件数</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../code_table_model.cpp" line="126"/>
        <source>占比(%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <location filename="../code_table_model.cpp" line="128"/>
        <source>组</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>vextora::ConditionEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="130"/>
        <source>百十个</source>
        <translation>hundreds to units</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="132"/>
        <source>万千百十个</source>
        <translation>ten thousands to units</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="134"/>
        <source>千百十个</source>
        <translation>thousands to units</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="142"/>
        <source>B 大（5-9），S 小（0-4），按%1位；多个模式以空格分开</source>
        <translation>B big (5-9), S small (0-4), %1; patterns apart by spaces</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="145"/>
        <source>O 单，E 双，按%1位；多个模式以空格分开</source>
        <translation>O odd, E even, %1; patterns apart by spaces</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="147"/>
        <source>P 质（1 2 3 5 7），C 合（0 4 6 8 9），按%1位；多个模式以空格分开</source>
        <translation>P prime (1 2 3 5 7), C composite (0 4 6 8 9), %1; patterns apart by spaces</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="152"/>
        <source>各位除以 3 的余数 0、1、2，按%1位；多个模式以空格分开</source>
        <translation>each digit&apos;s remainder by 3 (0, 1, 2), %1; patterns apart by spaces</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="161"/>
        <source>万位</source>
        <translation>Ten thousands</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="163"/>
        <source>千位</source>
        <translation>Thousands</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="165"/>
        <source>百位</source>
        <translation>Hundreds</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="167"/>
        <source>十位</source>
        <translation>Tens</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="169"/>
        <source>个位</source>
        <translation>Units</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="232"/>
        <source>和值</source>
        <translation>Sum</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="234"/>
        <source>跨度</source>
        <translation>Span</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="236"/>
        <source>大数个数</source>
        <translation>Big digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="238"/>
        <source>单数个数</source>
        <translation>Odd digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="240"/>
        <source>质数个数</source>
        <translation>Prime digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="244"/>
        <source>出现文件数</source>
        <translation>Files holding the number</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="247"/>
        <source>和尾</source>
        <translation>Sum&apos;s last digit</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="248"/>
        <source>形态</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="253"/>
        <source>大小</source>
        <translation>Big/small</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="255"/>
        <source>单双</source>
        <translation>Odd/even</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="257"/>
        <source>质合</source>
        <translation>Prime/composite</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="261"/>
        <source>012路</source>
        <translation>Mod-3 pattern</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="263"/>
        <source>012路个数</source>
        <translation>Mod-3 counts</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="264"/>
        <source>胆码</source>
        <translation>Sure digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="265"/>
        <source>杀码</source>
        <translation>Killed digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="266"/>
        <source>定位</source>
        <translation>Digits by place</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="267"/>
        <source>连号</source>
        <translation>Consecutive digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="268"/>
        <source>条件组</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>vextora::ConditionListEditor</name>
    <message>
        <location filename="../condition_list_editor.cpp" line="57"/>
        <location filename="../condition_list_editor.cpp" line="61"/>
        <source>容错</source>
        <translation>Failures allowed</translation>
    </message>
    <message>
        <location filename="../condition_list_editor.cpp" line="62"/>
        <source>号码可以不满足的条件个数：0 到 0 为全部满足</source>
        <translation>How many of the conditions a number may fail: 0 to 0 asks all to hold</translation>
    </message>
    <message>
        <location filename="../condition_list_editor.cpp" line="65"/>
        <source>添加条件</source>
        <translation>Add condition</translation>
    </message>
    <message>
        <location filename="../condition_list_editor.cpp" line="131"/>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location filename="../condition_list_editor.cpp" line="132"/>
        <source>删除%1</source>
        <translation>Remove %1</translation>
    </message>
    <message>
        <location filename="../condition_list_editor.cpp" line="173"/>
        <source>统计之后才能按出现文件数缩水</source>
        <translation>Tally first to filter by the files holding a number</translation>
    </message>
</context>
<context>
    <name>vextora::ConsecutiveEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="470"/>
        <source>有连号</source>
        <translation>Some consecutive</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="471"/>
        <source>无连号</source>
        <translation>None consecutive</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="472"/>
        <source>连号：某两位的数字相差 1（如 3 与 4），不论位置</source>
        <translation>Consecutive: two digits one apart (such as 3 and 4), in any places</translation>
    </message>
</context>
<context>
    <name>vextora::DrawLineText</name>
    <message>
        <location filename="../draw_line_text.cpp" line="17"/>
        <source>号码不是四位数字</source>
        <translation>the number is not four digits</translation>
    </message>
    <message>
        <location filename="../draw_line_text.cpp" line="15"/>
        <source>号码不是三位数字</source>
        <translation>the number is not three digits</translation>
    </message>
    <message>
        <location filename="../draw_line_text.cpp" line="16"/>
        <source>号码不是五位数字</source>
        <translation>the number is not five digits</translation>
    </message>
    <message>
        <location filename="../draw_line_text.cpp" line="24"/>
        <source>期号重复</source>
        <translation>the period is repeated</translation>
    </message>
    <message>
        <location filename="../draw_line_text.cpp" line="26"/>
        <source>含有空字节</source>
        <translation>the line holds a zero byte</translation>
    </message>
    <message>
        <location filename="../draw_line_text.cpp" line="27"/>
        <source>应为“期号 号码”</source>
        <translation>expected “period number”</translation>
    </message>
    <message>
        <location filename="../draw_line_text.cpp" line="28"/>
        <source>%1 第 %2 行：%3（%4）</source>
        <translation>%1 line %2: %3 (%4)</translation>
    </message>
</context>
<context>
    <name>vextora::EvidenceSentences</name>
    <message>
        <location filename="../evidence_sentences.cpp" line="21"/>
        <source>选共识最高的前 %1 组：共 %2 注，中 %3 注，随机期望 %4 注，%5：%6。</source>
        <translation>Picking the top groups by agreement (%1): %2 tickets, %3 won, %4 expected by chance, %5: %6.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="27"/>
        <source>好于随机</source>
        <translation>better than chance</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="27"/>
        <source>不比随机好</source>
        <translation>no better than chance</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="31"/>
        <source>各预测文件命中开奖号码共 %1 次，随机期望 %2 次，%3。</source>
        <translation>The forecast files held the draws&apos; candidates %1 times, %2 expected by chance, %3.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="41"/>
        <source>%1（校正后 %2）</source>
        <translation>%1 (adjusted %2)</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="43"/>
        <source>按预测者人数校正后（Holm），没有一位预测者好于随机。</source>
        <translation>Adjusted for the number of forecasters (Holm), no forecaster is better than chance.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="44"/>
        <source>按预测者人数校正后（Holm），好于随机的预测者：%1。</source>
        <translation>Adjusted for the number of forecasters (Holm), better than chance: %1.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="45"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="53"/>
        <source>（回报率 %1%）</source>
        <translation> (return on cost %1%)</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="54"/>
        <source>每注 %1，中一注得 %2：投入 %3，返还 %4，净得 %5%6；随机期望净得 %7。</source>
        <translation>At %1 a ticket and %2 a win: cost %3, return %4, net %5%6; net by chance %7.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="63"/>
        <source>%1回测，%2 期有可读的文件。</source>
        <translation>%1 backtest, periods with a readable file: %2.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="67"/>
        <source>没有一期有可读的文件，无从与随机比较。</source>
        <translation>No period has a readable file: there is nothing to compare with chance.</translation>
    </message>
    <message>
        <location filename="../evidence_sentences.cpp" line="75"/>
        <source>注意：看过几种设置的结果后再挑出的设置（另一个组数、类型或过滤条件）没有有效的 p 值：每试一种设置，就多做了一次检验。</source>
        <translation>Note: a setting picked after seeing the results of several (other top groups, type or filter) has no valid p-value: each setting tried is one more test.</translation>
    </message>
</context>
<context>
    <name>vextora::FailureText</name>
    <message>
        <location filename="../failure_text.cpp" line="33"/>
        <location filename="../failure_text.cpp" line="48"/>
        <source>%1不存在！</source>
        <translation>%1 does not exist.</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="35"/>
        <source>读取数据失败的原因是:%1</source>
        <translation>Reading failed, cause: %1</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="38"/>
        <source>%1太大（超过64MB），未读取！</source>
        <translation>%1 is too large (over 64 MB) and was not read.</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="41"/>
        <source>写入失败的原因是:%1</source>
        <translation>Writing failed, cause: %1</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="44"/>
        <source>%1不是文件夹！</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="50"/>
        <source>%1无法读取！</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="58"/>
        <source>文件没有找到！</source>
        <translation>Folder not found.</translation>
    </message>
    <message>
        <location filename="../failure_text.cpp" line="61"/>
        <source>%1无法读取，与它成对的结果未写出！</source>
        <translation>%1 cannot be read; its pairs were not written.</translation>
    </message>
</context>
<context>
    <name>vextora::FileList</name>
    <message>
        <location filename="../file_list.cpp" line="81"/>
        <source>从列表中移除(&amp;R)</source>
        <translation>&amp;Remove from the list</translation>
    </message>
    <message>
        <location filename="../file_list.cpp" line="87"/>
        <source>打开所在文件夹(&amp;O)</source>
        <translation>&amp;Open its folder</translation>
    </message>
</context>
<context>
    <name>vextora::FilterFailureText</name>
    <message>
        <location filename="../filter_failure_text.cpp" line="20"/>
        <source>对象 {…}</source>
        <translation>an object {…}</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="22"/>
        <source>数组 […]</source>
        <translation>an array […]</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="24"/>
        <source>字符串 &quot;…&quot;</source>
        <translation>a string &quot;…&quot;</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="26"/>
        <source>整数</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="30"/>
        <source>true 或 false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="41"/>
        <source>不是有效的 JSON（或不是 UTF-8 文本）</source>
        <translation>not valid JSON (or not UTF-8 text)</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="43"/>
        <source>应为%1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="46"/>
        <source>不认识的名称“%1”</source>
        <translation>unknown name “%1”</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="48"/>
        <source>缺少“%1”</source>
        <translation>“%1” is missing</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="50"/>
        <source>“%1”出现了两次</source>
        <translation>“%1” appears twice</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="52"/>
        <source>每个条件应是只含一个名称的对象，如 {&quot;sum&quot;: [10, 20]}</source>
        <translation>each condition is an object with one name, such as {&quot;sum&quot;: [10, 20]}</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="55"/>
        <source>范围 [a, b] 的 a 大于 b</source>
        <translation>in the range [a, b], a is greater than b</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="58"/>
        <source>应不小于 %1</source>
        <translation>should be at least %1</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="61"/>
        <source>应在 %1 到 %2 之间</source>
        <translation>should be from %1 to %2</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="65"/>
        <source>形态应为 24、12、6、4 或 1</source>
        <translation>a form is 24, 12, 6, 4 or 1</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="67"/>
        <source>“%1”不是数字 0-9</source>
        <translation>“%1” is not a digit 0-9</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="69"/>
        <source>长度应为 %1</source>
        <translation>the length should be %1</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="72"/>
        <source>“%1”应为大写</source>
        <translation>“%1” should be upper case</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="74"/>
        <source>“%1”不是这个条件所用的字符</source>
        <translation>“%1” is not a character of this condition</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="88"/>
        <source>第 %1 行第 %2 列</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="96"/>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="97"/>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../filter_failure_text.cpp" line="99"/>
        <source>%1不是可用的缩水条件文件：
%2</source>
        <translation>%1 is not a filter file that can be used:
%2</translation>
    </message>
</context>
<context>
    <name>vextora::FilterPage</name>
    <message>
        <location filename="../filter_page.cpp" line="37"/>
        <location filename="../filter_page.cpp" line="100"/>
        <source>缩水条件只用于直码：三定、二定的统计不缩水。</source>
        <translation>Filters apply to Direct only: a Three fixed or Two fixed tally is not filtered.</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="42"/>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="43"/>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="44"/>
        <source>清空条件</source>
        <translation>Clear conditions</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="45"/>
        <source>应用到统计结果</source>
        <translation>Apply to the tally</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="46"/>
        <source>主窗口的统计结果（及其保存）只列通过缩水条件的号码</source>
        <translation>The main window&apos;s result (and what it saves) lists only the codes that pass the filter</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="55"/>
        <source>缩水条件</source>
        <translation>Filter conditions</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="98"/>
        <source>缩水条件只用于直码：二定的统计不缩水。</source>
        <translation>Filters apply to Direct only: a Two fixed tally is not filtered.</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="99"/>
        <source>缩水条件只用于直码：四定、三定、二定的统计不缩水。</source>
        <translation>Filters apply to Direct only: a Four fixed, Three fixed or Two fixed tally is not filtered.</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="139"/>
        <source>出现文件数的条件要在统计之后才能计算。</source>
        <translation>A condition on the files holding a number needs a tally first.</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="142"/>
        <source>%1–%2 中 %3 个号码通过缩水条件</source>
        <translation>%3 of %1–%2 pass the filter</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="149"/>
        <source>打开缩水条件</source>
        <translation>Open a filter</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="150"/>
        <source>缩水条件 (*.json);;所有文件 (*)</source>
        <translation>Filters (*.json);;All files (*)</translation>
    </message>
    <message>
        <location filename="../filter_page.cpp" line="167"/>
        <source>缩水.json</source>
        <translation>filter.json</translation>
    </message>
</context>
<context>
    <name>vextora::ForecastersPage</name>
    <message>
        <location filename="../forecasters_page.cpp" line="66"/>
        <source>连中 %1</source>
        <translation>%1 hits</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="67"/>
        <source>连空 %1</source>
        <translation>%1 misses</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="72"/>
        <location filename="../forecasters_page.cpp" line="105"/>
        <source>不用规则</source>
        <translation>No rule</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="74"/>
        <source>最佳 %1 位，近 %2 期</source>
        <translation>the best %1, over the last %2 periods</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="76"/>
        <source>按战绩加权，近 %1 期</source>
        <translation>weighted by record, over the last %1 periods</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="90"/>
        <source>中</source>
        <translation>hit</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="91"/>
        <source>空</source>
        <translation>miss</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="94"/>
        <source>各期（%1 至 %2）：%3</source>
        <translation>Periods %1 to %2: %3</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="105"/>
        <source>只统计最佳 K 位</source>
        <translation>Only the best K</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="105"/>
        <source>按战绩加权</source>
        <translation>Weighted by record</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="113"/>
        <source>按规则回测(&amp;U)</source>
        <translation>R&amp;un the rule</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="115"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="120"/>
        <source>应用到统计结果</source>
        <translation>Apply to the tally</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="122"/>
        <source>主窗口的统计结果与保存按所示规则计数，以各预测者到最后一期为止的战绩</source>
        <translation>The main window&apos;s result and Save count by the rule shown, on each forecaster&apos;s record up to the last period</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="128"/>
        <source>策略：规则与普通共识，在同样的期中</source>
        <translation>Strategy: the rule and the plain consensus, over the same periods</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="130"/>
        <location filename="../forecasters_page.cpp" line="187"/>
        <source>规则</source>
        <translation>Rule</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="130"/>
        <source>普通共识</source>
        <translation>Plain consensus</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="131"/>
        <source>计入期数</source>
        <translation>Periods counted</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="131"/>
        <source>注数</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="131"/>
        <source>中奖注数</source>
        <translation>Winning tickets</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="131"/>
        <location filename="../forecasters_page.cpp" line="151"/>
        <source>随机期望</source>
        <translation>By chance</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="132"/>
        <source>p 值</source>
        <translation>p-value</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="151"/>
        <source>预测者</source>
        <translation>Forecaster</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="151"/>
        <source>期数</source>
        <translation>Periods</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="151"/>
        <source>命中</source>
        <translation>Hits</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="152"/>
        <source>超出期望</source>
        <translation>Beyond chance</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="152"/>
        <source>连续</source>
        <translation>Streak</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="152"/>
        <source>最长连中</source>
        <translation>Longest hit run</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="153"/>
        <source>最长连空</source>
        <translation>Longest miss run</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="153"/>
        <source>校正后 p</source>
        <translation>Adjusted p</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="153"/>
        <source>各期</source>
        <translation>Periods, oldest first</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="163"/>
        <source>各期从左到右，最新在右：● 命中&#x3000;× 未中&#x3000;— 无此预测者的文件</source>
        <translation>Periods from left to right, the latest on the right: ● hit  × miss  — no file of theirs</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="167"/>
        <source>规则(&amp;L)</source>
        <translation>Ru&amp;le</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="169"/>
        <source>K(&amp;K)</source>
        <translation>&amp;K</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="171"/>
        <source>近 N 期(&amp;N)</source>
        <translation>Last &amp;N periods</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="188"/>
        <source>最佳 K 位</source>
        <translation>Best K</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="189"/>
        <source>近 N 期</source>
        <translation>Last N periods</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="190"/>
        <source>按规则回测</source>
        <translation>Run the rule</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="192"/>
        <source>按规则回测进度</source>
        <translation>Rule run progress</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="194"/>
        <source>预测者战绩</source>
        <translation>Forecasters&apos; records</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="259"/>
        <source>回测 %1（%2，前 %3 组），%4 期有开奖号码</source>
        <translation>Backtest of %1 (%2, top %3 groups), %4 periods with a draw</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="306"/>
        <source>规则回测已取消。</source>
        <translation>The rule run was cancelled.</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="320"/>
        <source>尚无回测：在“回测”页运行一次后，这里列出其预测者。</source>
        <translation>No backtest yet: once one has run on the Backtest page, its forecasters are listed here.</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="383"/>
        <source>规则计入了每一期有文件的期。</source>
        <translation>The rule counted in every period with a file.</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="391"/>
        <source>规则未计入 %1 期（其中尚无人有往期战绩）：%2</source>
        <translation>Periods the rule left out, nobody in them having a record yet (%1): %2</translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="393"/>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <location filename="../forecasters_page.cpp" line="401"/>
        <source>规则已改动：以下是上次（%1）的结果，按“按规则回测”重新计算。</source>
        <translation>The rule was changed: below are the figures of the last run (%1); press Run the rule to work them out again.</translation>
    </message>
</context>
<context>
    <name>vextora::GallEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="417"/>
        <source>胆码个数</source>
        <translation>Sure digits held</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="419"/>
        <source>号码含有几个不同的胆码</source>
        <translation>How many different sure digits the number holds</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="424"/>
        <source>含其中</source>
        <translation>holding</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="426"/>
        <source>个</source>
        <translation>of them</translation>
    </message>
</context>
<context>
    <name>vextora::HistoryTableModel</name>
    <message>
        <location filename="../history_table_model.cpp" line="37"/>
        <source>直码</source>
        <translation>Straight</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="39"/>
        <source>三定</source>
        <translation>Three fixed</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="41"/>
        <source>二定</source>
        <translation>Two fixed</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="43"/>
        <source>定位</source>
        <translation>By place</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="45"/>
        <source>数字</source>
        <translation>Digit</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="47"/>
        <source>和值</source>
        <translation>Sum</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="49"/>
        <source>跨度</source>
        <translation>Span</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="51"/>
        <source>形态</source>
        <translation>Form</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="53"/>
        <source>012路</source>
        <translation>Mod-3 pattern</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="55"/>
        <source>四定</source>
        <translation>Four fixed</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="61"/>
        <source>热</source>
        <translation>hot</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="61"/>
        <source>冷</source>
        <translation>cold</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="61"/>
        <source>温</source>
        <translation>warm</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="194"/>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="196"/>
        <source>出现次数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="198"/>
        <source>当前遗漏</source>
        <translation>Current gap</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="200"/>
        <source>上次遗漏</source>
        <translation>Last gap</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="202"/>
        <source>最大遗漏</source>
        <translation>Longest gap</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="204"/>
        <source>平均遗漏</source>
        <translation>Mean gap</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="206"/>
        <source>当前/平均</source>
        <translation>Current/mean</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="208"/>
        <source>随机期望</source>
        <translation>By chance</translation>
    </message>
    <message>
        <location filename="../history_table_model.cpp" line="210"/>
        <source>冷热</source>
        <translation>Class</translation>
    </message>
</context>
<context>
    <name>vextora::KillEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="440"/>
        <source>号码的各位都不是选中的数字</source>
        <translation>No digit of the number is one of those chosen</translation>
    </message>
</context>
<context>
    <name>vextora::PatternEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="384"/>
        <source>不足三位，不计入：%1</source>
        <translation>Left out, shorter than three: %1</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="385"/>
        <source>不足五位，不计入：%1</source>
        <translation>Left out, shorter than five: %1</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="386"/>
        <source>不足四位，不计入：%1</source>
        <translation>Left out, shorter than four: %1</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="388"/>
        <source>尚无模式：没有号码满足此条件</source>
        <translation>No pattern yet: no number passes</translation>
    </message>
</context>
<context>
    <name>vextora::PeriodChoiceModel</name>
    <message>
        <location filename="../period_choice_model.cpp" line="35"/>
        <source>（到最新一期）</source>
        <translation>(up to the latest)</translation>
    </message>
</context>
<context>
    <name>vextora::PositionEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="451"/>
        <source>每一位只能是选中的数字；一位都不选则不限</source>
        <translation>Each place takes only the digits chosen; a place with none chosen takes any</translation>
    </message>
</context>
<context>
    <name>vextora::RangeBoxes</name>
    <message>
        <location filename="../filter_controls.cpp" line="16"/>
        <source>从</source>
        <translation>from</translation>
    </message>
    <message>
        <location filename="../filter_controls.cpp" line="16"/>
        <source>到</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>vextora::RouteCountEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="399"/>
        <source>%1路</source>
        <translation>Mod 3 = %1</translation>
    </message>
</context>
<context>
    <name>vextora::StatusLine</name>
    <message>
        <location filename="../status_line.cpp" line="31"/>
        <source>未载入文件</source>
        <translation>No files loaded</translation>
    </message>
    <message>
        <location filename="../status_line.cpp" line="32"/>
        <source>%1 个文件（%2 个文件夹）</source>
        <translation>%1 files (%2 folders)</translation>
    </message>
    <message>
        <location filename="../status_line.cpp" line="36"/>
        <source>%1，次数 %2 至 %3，码数 %4</source>
        <translation>%1, count %2 to %3, codes: %4</translation>
    </message>
</context>
<context>
    <name>vextora::TrendModel</name>
    <message>
        <location filename="../trend_model.cpp" line="19"/>
        <source>万</source>
        <translation>10000s</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="21"/>
        <source>千</source>
        <translation>1000s</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="23"/>
        <source>百</source>
        <translation>100s</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="25"/>
        <source>十</source>
        <translation>10s</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="27"/>
        <source>个</source>
        <translation>1s</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="100"/>
        <source>%1位，数字 %2</source>
        <translation>%1 place, digit %2</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="108"/>
        <source>期号</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="109"/>
        <source>开奖号码</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="110"/>
        <source>和值</source>
        <translation>Sum</translation>
    </message>
    <message>
        <location filename="../trend_model.cpp" line="110"/>
        <source>跨度</source>
        <translation>Span</translation>
    </message>
</context>
<context>
    <name>vextora::TrendPage</name>
    <message>
        <location filename="../trend_page.cpp" line="76"/>
        <source>每行“期号 开奖号码”，或开奖网站导出的表格</source>
        <translation>“period draw” on each line, or a table exported from a lottery site</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="78"/>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="81"/>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="94"/>
        <source>这些数字只描述过去：对公平的开奖，它们对下一期毫无预示。</source>
        <translation>These figures describe the past only: for a fair draw they say nothing about the next one.</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="134"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="135"/>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="136"/>
        <source>导出 XLSX...</source>
        <translation>Export XLSX...</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="143"/>
        <source>开奖号码文件(&amp;W)</source>
        <translation>Dra&amp;ws file</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="145"/>
        <source>最近几期(&amp;N)</source>
        <translation>&amp;Last draws</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="147"/>
        <source>在此期之前(&amp;B)</source>
        <translation>&amp;Before period</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="149"/>
        <source>统计对象(&amp;E)</source>
        <translation>&amp;Event</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="181"/>
        <source>开奖号码文件</source>
        <translation>Draws file</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="181"/>
        <location filename="../trend_page.cpp" line="250"/>
        <source>选择开奖号码文件</source>
        <translation>Choose the draws file</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="182"/>
        <source>最近几期</source>
        <translation>Last draws</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="183"/>
        <source>在此期之前</source>
        <translation>Before period</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="183"/>
        <source>统计对象</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="184"/>
        <source>所看的开奖</source>
        <translation>Draws looked at</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="184"/>
        <source>走势图</source>
        <translation>Trend chart</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="185"/>
        <source>遗漏与冷热</source>
        <translation>Gaps and hot/cold</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="187"/>
        <source>走势说明</source>
        <translation>Trend notes</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="194"/>
        <source>复制选中的行</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="217"/>
        <source>走势</source>
        <translation>Trend</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="251"/>
        <source>开奖号码 (*.txt *.csv *.tsv);;所有文件 (*)</source>
        <translation>Draws (*.txt *.csv *.tsv);;All files (*)</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="326"/>
        <source>正在计算……</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="358"/>
        <source>%1：期 %2 至 %3，共 %4 期</source>
        <translation>%1: periods %2 to %3, %4 draws</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="380"/>
        <source>注意：期号都是数字但位数不同，按名称排序（“999” 排在 “1000” 之后），不是按数值</source>
        <translation>Note: the periods are all digits but not of one length; they are sorted by name (“999” after “1000”), not by value</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="384"/>
        <source>期 %1 之前没有开奖号码</source>
        <translation>No draw before period %1</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="385"/>
        <source>开奖号码文件中没有开奖号码</source>
        <translation>The draws file holds no draw</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="398"/>
        <source>遗漏与冷热.csv</source>
        <translation>gaps.csv</translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="406"/>
        <source>无法生成 XLSX 文件：</source>
        <translation>Cannot make the XLSX file: </translation>
    </message>
    <message>
        <location filename="../trend_page.cpp" line="409"/>
        <source>遗漏与冷热.xlsx</source>
        <translation>gaps.xlsx</translation>
    </message>
</context>
<context>
    <name>vextora::ValueSetEditor</name>
    <message>
        <location filename="../condition_editors.cpp" line="210"/>
        <source>组24</source>
        <translation>24</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="212"/>
        <source>组12</source>
        <translation>12</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="214"/>
        <source>组6</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="216"/>
        <source>组4</source>
        <translation>4</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="218"/>
        <source>四同</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="210"/>
        <source>四个数字各不相同</source>
        <translation>four different digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="183"/>
        <source>组六</source>
        <translation>6</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="183"/>
        <source>三个数字各不相同</source>
        <translation>three different digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="185"/>
        <location filename="../condition_editors.cpp" line="195"/>
        <location filename="../condition_editors.cpp" line="212"/>
        <source>一对相同</source>
        <translation>one pair</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="185"/>
        <source>组三</source>
        <translation>3</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="187"/>
        <source>豹子</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="193"/>
        <source>组120</source>
        <translation>120</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="193"/>
        <source>五个数字各不相同</source>
        <translation>five different digits</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="195"/>
        <source>组60</source>
        <translation>60</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="197"/>
        <location filename="../condition_editors.cpp" line="214"/>
        <source>两对相同</source>
        <translation>two pairs</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="203"/>
        <source>组5</source>
        <translation>5</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="205"/>
        <source>五同</source>
        <translation>1</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="205"/>
        <source>五个相同</source>
        <translation>five alike</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="187"/>
        <location filename="../condition_editors.cpp" line="199"/>
        <location filename="../condition_editors.cpp" line="216"/>
        <source>三个相同</source>
        <translation>three alike</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="197"/>
        <source>组30</source>
        <translation>30</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="199"/>
        <source>组20</source>
        <translation>20</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="201"/>
        <source>组10</source>
        <translation>10</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="201"/>
        <source>三个相同加一对</source>
        <translation>three alike and a pair</translation>
    </message>
    <message>
        <location filename="../condition_editors.cpp" line="203"/>
        <location filename="../condition_editors.cpp" line="218"/>
        <source>四个相同</source>
        <translation>four alike</translation>
    </message>
</context>
</TS>
