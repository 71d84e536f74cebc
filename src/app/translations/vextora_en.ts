<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>vextora::AnalysisWindow</name>
    <message>
        <location filename="../analysis_window.cpp" line="52"/>
        <source>出现于 %1 个文件  第 %2 组（共 %3 个号码）</source>
        <translation>files: %1  group %2 (size %3)</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="62"/>
        <source>统计分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="71"/>
        <source>四位数字</source>
        <translation>four digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="75"/>
        <source>核对</source>
        <translation>Check</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="78"/>
        <source>开奖号码(&amp;D)</source>
        <translation>&amp;Draw</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="87"/>
        <location filename="../analysis_window.cpp" line="111"/>
        <source>号码表</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="88"/>
        <location filename="../analysis_window.cpp" line="115"/>
        <source>分布图</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="90"/>
        <source>回测</source>
        <translation>Backtest</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="108"/>
        <source>开奖号码</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="109"/>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="112"/>
        <location filename="../analysis_window.cpp" line="184"/>
        <source>开奖号码的候选号码</source>
        <translation>Candidates of the draw</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="113"/>
        <source>含此号码的文件</source>
        <translation>Files holding the code</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="114"/>
        <source>文件内容</source>
        <translation>File text</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="116"/>
        <source>分页</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="129"/>
        <source>如 12 或 *4</source>
        <translation>e.g. 12 or *4</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="130"/>
        <source>列出含这几位的号码；* 代表任一位</source>
        <translation>Lists the codes that hold these digits; * stands for any digit</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="133"/>
        <source>只列次数范围内</source>
        <translation>Count range only</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="162"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="163"/>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="164"/>
        <source>导出 XLSX...</source>
        <translation>Export XLSX...</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="166"/>
        <source>筛选(&amp;F)</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="223"/>
        <source>出现的文件数</source>
        <translation>Files holding a code</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="223"/>
        <source>号码数</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="225"/>
        <source>出现于 %1 个文件：%2 个号码</source>
        <translation>files: %1, codes: %2</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="229"/>
        <source>导出 PNG...</source>
        <translation>Export PNG...</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="231"/>
        <source>选中号码所在的柱为高亮色，开奖号码的候选号码所在的柱为链接色</source>
        <translation>The selected code&apos;s bar shows in the highlight colour, the bars of the draw&apos;s candidates in the link colour</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="245"/>
        <source>复制选中的行</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="298"/>
        <source>尚未统计：在主窗口按“统计”后，这里显示其结果。</source>
        <translation>Nothing tallied yet: press “Tally” in the main window and its result shows here.</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="302"/>
        <source>%1，%2 个文件，次数 %3 至 %4</source>
        <translation>%1, files: %2, count %3 to %4</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="307"/>
        <source>%1 个号码</source>
        <translation>codes: %1</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="393"/>
        <source>开奖号码须为四位数字</source>
        <translation>A draw is four digits</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="408"/>
        <source>统计分析.csv</source>
        <translation>analysis.csv</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="416"/>
        <source>无法生成 XLSX 文件：</source>
        <translation>Cannot make the XLSX file: </translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="419"/>
        <source>统计分析.xlsx</source>
        <translation>analysis.xlsx</translation>
    </message>
    <message>
        <location filename="../analysis_window.cpp" line="423"/>
        <source>分布图.png</source>
        <translation>chart.png</translation>
    </message>
</context>
<context>
    <name>vextora::BacktestView</name>
    <message>
        <location filename="../backtest_view.cpp" line="71"/>
        <source>号码不是四位数字</source>
        <translation>the number is not four digits</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="72"/>
        <source>期号重复</source>
        <translation>the period is repeated</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="73"/>
        <source>应为“期号 号码”</source>
        <translation>expected “period number”</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="74"/>
        <source>含有空字节</source>
        <translation>the line holds a zero byte</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="74"/>
        <source>%1 第 %2 行：%3（%4）</source>
        <translation>%1 line %2: %3 (%4)</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="86"/>
        <source>每期一个子文件夹</source>
        <translation>one sub-folder per period</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="89"/>
        <source>每行“期号 开奖号码”</source>
        <translation>“period draw” on each line</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="94"/>
        <source>开始回测</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="95"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="103"/>
        <source>期号</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="103"/>
        <source>开奖号码</source>
        <translation>Draw</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="103"/>
        <source>文件数</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="103"/>
        <source>号码</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="103"/>
        <source>出现文件数</source>
        <translation>Files holding it</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="104"/>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="104"/>
        <source>组内号码数</source>
        <translation>Codes in group</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="106"/>
        <source>预测者</source>
        <translation>Forecaster</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="106"/>
        <location filename="../backtest_view.cpp" line="108"/>
        <source>期数</source>
        <translation>Periods</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="106"/>
        <source>命中</source>
        <translation>Hits</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="106"/>
        <source>命中率</source>
        <translation>Hit rate</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="108"/>
        <location filename="../backtest_view.cpp" line="150"/>
        <source>最佳号码所在组</source>
        <translation>Group of the best code</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="109"/>
        <source>第 %1 组：%2 期</source>
        <translation>group %1, periods: %2</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="119"/>
        <source>期文件夹所在目录(&amp;P)</source>
        <translation>&amp;Periods folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="120"/>
        <source>开奖号码文件(&amp;W)</source>
        <translation>Dra&amp;ws file</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="122"/>
        <source>统计类型(&amp;T)</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="145"/>
        <source>期文件夹所在目录</source>
        <translation>Periods folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="145"/>
        <source>选择期文件夹所在目录</source>
        <translation>Choose the periods folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="146"/>
        <source>开奖号码文件</source>
        <translation>Draws file</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="146"/>
        <location filename="../backtest_view.cpp" line="204"/>
        <source>选择开奖号码文件</source>
        <translation>Choose the draws file</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="147"/>
        <source>统计类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="148"/>
        <source>回测进度</source>
        <translation>Backtest progress</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="149"/>
        <source>各期结果</source>
        <translation>Periods</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="149"/>
        <source>预测者排行</source>
        <translation>Forecasters</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="150"/>
        <source>回测说明</source>
        <translation>Backtest notes</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="153"/>
        <source>回测各期.csv</source>
        <translation>backtest-periods.csv</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="154"/>
        <source>回测预测者.csv</source>
        <translation>backtest-forecasters.csv</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="169"/>
        <source>复制选中的行</source>
        <translation>Copy the selected rows</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="173"/>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="198"/>
        <source>请选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="198"/>
        <source>选择每期文件夹所在的目录</source>
        <translation>Choose the folder that holds the period folders</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="212"/>
        <source>请选择期文件夹所在的目录和开奖号码文件。</source>
        <translation>Choose the periods folder and the draws file.</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="250"/>
        <source>回测已取消。</source>
        <translation>Backtest cancelled.</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="257"/>
        <source>期 %1 没有开奖号码，未计入</source>
        <translation>Period %1 has no draw and is left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="260"/>
        <source>开奖号码的期 %1 没有文件夹，未计入</source>
        <translation>The draw of period %1 has no folder and is left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="278"/>
        <source>另有 %1 期没有开奖号码，未计入</source>
        <translation>%1 more periods have no draw and are left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="282"/>
        <source>另有 %1 期开奖号码没有文件夹，未计入</source>
        <translation>The draws of %1 more periods have no folder and are left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="284"/>
        <source>期 %1 有 %2 个文件夹名称相同（编码不同），无法确定是哪一个，未计入</source>
        <translation>Period %1 has %2 folders whose names read alike (in different encodings); which one is meant is unknown, so it is left out</translation>
    </message>
    <message>
        <location filename="../backtest_view.cpp" line="286"/>
        <source>回测（%1），%2 期有开奖号码</source>
        <translation>Backtest (%1), periods with a draw: %2</translation>
    </message>
</context>
<context>
    <name>vextora::BarChart</name>
    <message>
        <location filename="../bar_chart.cpp" line="101"/>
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
        <location filename="../tally_dlg.cpp" line="112"/>
        <source>目录统计已停止：写出了 %1 个目录对的结果文件，all_code.txt 未写出。</source>
        <translation>Folder pairs stopped: %1 pair files were written; all_code.txt was not.</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="119"/>
        <source>号码Vextora统计</source>
        <translation>Vextora Number Tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.h" line="36"/>
        <source>统计完毕！！</source>
        <translation>Tally finished!</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="651"/>
        <source>另一个目录统计正在向%1写入结果，请等它结束后再试！</source>
        <translation>Another folder pairs run is writing its results into %1; try again once it has finished.</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="11"/>
        <source>直码</source>
        <translation>Direct</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="12"/>
        <source>三定</source>
        <translation>Three fixed</translation>
    </message>
    <message>
        <location filename="../type_titles.h" line="13"/>
        <source>二定</source>
        <translation>Two fixed</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="195"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="197"/>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="201"/>
        <location filename="../tally_dlg.cpp" line="347"/>
        <source>统计</source>
        <translation>Tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="202"/>
        <location filename="../tally_dlg.cpp" line="350"/>
        <location filename="../tally_dlg.cpp" line="668"/>
        <source>统计分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="203"/>
        <location filename="../tally_dlg.cpp" line="275"/>
        <source>文件名</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="211"/>
        <location filename="../tally_dlg.cpp" line="276"/>
        <source>号码</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="213"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="214"/>
        <location filename="../tally_dlg.cpp" line="278"/>
        <source>统计结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="217"/>
        <location filename="../tally_dlg.cpp" line="280"/>
        <location filename="../tally_dlg.cpp" line="281"/>
        <source>次数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="221"/>
        <location filename="../tally_dlg.cpp" line="282"/>
        <location filename="../tally_dlg.cpp" line="283"/>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="224"/>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="226"/>
        <location filename="../tally_dlg.cpp" line="663"/>
        <source>目录统计</source>
        <translation>Folder pairs</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="228"/>
        <source>显示次数信息</source>
        <translation>Count headers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="230"/>
        <location filename="../tally_dlg.cpp" line="284"/>
        <source>码数</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="238"/>
        <location filename="../tally_dlg.cpp" line="279"/>
        <source>统计类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="273"/>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="274"/>
        <location filename="../tally_dlg.cpp" line="346"/>
        <source>载入文件夹</source>
        <translation>Load folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="277"/>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="285"/>
        <source>文件与统计结果</source>
        <translation>Files and result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="349"/>
        <source>保存统计结果</source>
        <translation>Save the result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="489"/>
        <source>请选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="490"/>
        <source>选择配置文件目录</source>
        <translation>Choose the folder of the number files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="609"/>
        <source>%1 - 目录统计 第 %2/%3 对</source>
        <translation>%1 - folder pairs, pair %2/%3</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="485"/>
        <source>已停止：载入了 %1/%2 个文件</source>
        <translation>stopped: %1 of %2 files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="692"/>
        <source>最近的文件夹(&amp;R)</source>
        <translation>&amp;Recent folders</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="680"/>
        <source>关于 Vextora(&amp;A)...</source>
        <translation>&amp;About Vextora...</translation>
    </message>
    <message>
        <location filename="../tally_dlg.h" line="39"/>
        <source>目录统计尚未完成，是否在当前目录对写完后停止？</source>
        <translation>The folder pairs are not finished. Stop once the current pair is written?</translation>
    </message>
    <message>
        <source>文件夹(&amp;D)：</source>
        <translation>Fol&amp;der:</translation>
    </message>
    <message>
        <source>文件名(&amp;L)</source>
        <translation>Fi&amp;les</translation>
    </message>
    <message>
        <source>号码(&amp;N)</source>
        <translation>&amp;Numbers</translation>
    </message>
    <message>
        <source>统计结果(&amp;R)</source>
        <translation>&amp;Result</translation>
    </message>
    <message>
        <source>次数(&amp;C)</source>
        <translation>&amp;Count</translation>
    </message>
    <message>
        <source>至(&amp;T)</source>
        <translation>t&amp;o</translation>
    </message>
    <message>
        <source>显示次数信息(&amp;I)</source>
        <translation>Count h&amp;eaders</translation>
    </message>
    <message>
        <source>码数(&amp;M)</source>
        <translation>Code&amp;s</translation>
    </message>
    <message>
        <source>统计类型(&amp;Y)</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>拖入文件夹或按 Ctrl+O 载入号码文件</source>
        <translation>Drop a folder here or press Ctrl+O to load number files</translation>
    </message>
    <message>
        <source>选中一个文件，这里显示它的内容</source>
        <translation>Select a file to see its contents here</translation>
    </message>
    <message>
        <source>按“统计”（Ctrl+Return）后，这里列出结果</source>
        <translation>Press Tally (Ctrl+Return) to list the result here</translation>
    </message>
    <message>
        <source>结果已过期：载入了新文件</source>
        <translation>Out of date: files were loaded</translation>
    </message>
    <message>
        <source>结果已过期：清空了文件</source>
        <translation>Out of date: the files were cleared</translation>
    </message>
    <message>
        <source>结果已过期：移除了文件</source>
        <translation>Out of date: a file was removed</translation>
    </message>
    <message>
        <source>%1 中没有号码文件（*.txt）</source>
        <translation>%1 holds no number files (*.txt)</translation>
    </message>
    <message>
        <source>%1 已载入，未再载入</source>
        <translation>%1 is loaded already and was not loaded again</translation>
    </message>
    <message>
        <source>跳过了 %1 个已载入的文件</source>
        <translation>skipped %1 files loaded already</translation>
    </message>
    <message>
        <source>次数和至要填数字，才能统计</source>
        <translation>Count and to must be numbers to tally</translation>
    </message>
    <message>
        <source>次数大于至，改正后才能统计</source>
        <translation>Count is above to: correct it to tally</translation>
    </message>
    <message>
        <source>统计分析 - %1</source>
        <translation>Analysis - %1</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>正在载入：%1 / %2</source>
        <translation>Loading: %1 / %2</translation>
    </message>
    <message>
        <source>载入已停止：%1 / %2</source>
        <translation>Load stopped: %1 / %2</translation>
    </message>
    <message>
        <source>已统计</source>
        <translation>Tallied</translation>
    </message>
    <message>
        <source>尚未统计</source>
        <translation>Not tallied yet</translation>
    </message>
    <message>
        <source>尚未载入号码文件：统计的是 0 个文件</source>
        <translation>No number files are loaded: the tally counted 0 files</translation>
    </message>
    <message>
        <source>载入文件夹(&amp;O)...</source>
        <translation>&amp;Open folder...</translation>
    </message>
    <message>
        <source>清空(&amp;C)</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>保存统计结果(&amp;S)...</source>
        <translation>&amp;Save result...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>统计(&amp;T)</source>
        <translation>&amp;Tally</translation>
    </message>
    <message>
        <source>目录统计(&amp;B)...</source>
        <translation>Folder &amp;pairs...</translation>
    </message>
    <message>
        <source>停止(&amp;P)</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>统计分析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>统计(&amp;S)</source>
        <translation>&amp;Tally</translation>
    </message>
    <message>
        <source>分析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>vextora::CodeTableModel</name>
    <message>
        <location filename="../code_table_model.cpp" line="121"/>
        <source>号码</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../code_table_model.cpp" line="123"/>
        <source>文件数</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../code_table_model.cpp" line="125"/>
        <source>占比(%)</source>
        <translation>Share (%)</translation>
    </message>
    <message>
        <location filename="../code_table_model.cpp" line="127"/>
        <source>组</source>
        <translation>Group</translation>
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
        <source>从列表中移除(&amp;R)</source>
        <translation>&amp;Remove from the list</translation>
    </message>
    <message>
        <source>打开所在文件夹(&amp;O)</source>
        <translation>&amp;Open its folder</translation>
    </message>
</context>
<context>
    <name>vextora::StatusLine</name>
    <message>
        <source>未载入文件</source>
        <translation>No files loaded</translation>
    </message>
    <message>
        <source>%1 个文件（%2 个文件夹）</source>
        <translation>%1 files (%2 folders)</translation>
    </message>
    <message>
        <source>%1，次数 %2 至 %3，码数 %4</source>
        <translation>%1, count %2 to %3, codes: %4</translation>
    </message>
</context>
</TS>
