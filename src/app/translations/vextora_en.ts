<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>vextora::CAboutBox</name>
    <message>
        <location filename="../about_box.cpp" line="14"/>
        <source>关于 Vextora</source>
        <translation>About Vextora</translation>
    </message>
    <message>
        <location filename="../about_box.cpp" line="24"/>
        <source>Vextora 1.0 版</source>
        <translation>Vextora version 1.0</translation>
    </message>
    <message>
        <location filename="../about_box.cpp" line="29"/>
        <source>版权所有 (C) 2026 Vextora 作者</source>
        <translation>Copyright (C) 2026 the Vextora authors</translation>
    </message>
    <message>
        <location filename="../about_box.cpp" line="34"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vextora::CTallyDlg</name>
    <message>
        <location filename="../tally_dlg.cpp" line="107"/>
        <source>目录统计已停止：写出了 %1 个目录对的结果文件，all_code.txt 未写出。</source>
        <translation>Folder pairs stopped: %1 pair files were written; all_code.txt was not.</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="113"/>
        <source>号码Vextora统计</source>
        <translation>Vextora Number Tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="117"/>
        <source>统计完毕！！</source>
        <translation>Tally finished!</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="153"/>
        <source>直码</source>
        <translation>Direct</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="153"/>
        <source>三定</source>
        <translation>Three fixed</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="153"/>
        <source>二定</source>
        <translation>Two fixed</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="194"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="196"/>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="197"/>
        <source>文件夹：</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="200"/>
        <location filename="../tally_dlg.cpp" line="342"/>
        <source>统计</source>
        <translation>Tally</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="201"/>
        <location filename="../tally_dlg.cpp" line="271"/>
        <source>文件名</source>
        <translation>Files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="209"/>
        <location filename="../tally_dlg.cpp" line="272"/>
        <source>号码</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="211"/>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="212"/>
        <location filename="../tally_dlg.cpp" line="274"/>
        <source>统计结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="215"/>
        <location filename="../tally_dlg.cpp" line="276"/>
        <location filename="../tally_dlg.cpp" line="277"/>
        <source>次数</source>
        <translation>Count</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="218"/>
        <location filename="../tally_dlg.cpp" line="278"/>
        <location filename="../tally_dlg.cpp" line="279"/>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="221"/>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="223"/>
        <location filename="../tally_dlg.cpp" line="658"/>
        <source>目录统计</source>
        <translation>Folder pairs</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="225"/>
        <source>显示次数信息</source>
        <translation>Count headers</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="227"/>
        <location filename="../tally_dlg.cpp" line="280"/>
        <source>码数</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="235"/>
        <location filename="../tally_dlg.cpp" line="275"/>
        <source>统计类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="269"/>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="270"/>
        <location filename="../tally_dlg.cpp" line="341"/>
        <source>载入文件夹</source>
        <translation>Load folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="273"/>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="281"/>
        <source>文件与统计结果</source>
        <translation>Files and result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="344"/>
        <source>保存统计结果</source>
        <translation>Save the result</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="500"/>
        <source>请选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="501"/>
        <source>选择配置文件目录</source>
        <translation>Choose the folder of the number files</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="604"/>
        <source>%1 - 目录统计 第 %2/%3 对</source>
        <translation>%1 - folder pairs, pair %2/%3</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="663"/>
        <source>最近的文件夹(&amp;R)</source>
        <translation>&amp;Recent folders</translation>
    </message>
    <message>
        <location filename="../tally_dlg.cpp" line="672"/>
        <source>关于 Vextora(&amp;A)...</source>
        <translation>&amp;About Vextora...</translation>
    </message>
    <message>
        <location filename="../tally_dlg.h" line="36"/>
        <source>目录统计尚未完成，是否在当前目录对写完后停止？</source>
        <translation>The folder pairs are not finished. Stop once the current pair is written?</translation>
    </message>
</context>
</TS>
