<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>dB_Stuff</name>
    <message><source>Error</source><translation></translation></message>
    <message><source>Couldn't open database file  </source><translation></translation></message>
    <message><source>Couldn't open users database file.</source><translation></translation></message>
    <message><source>Couldn't open the database file.</source><translation></translation></message>
    <message><source>database file version does not match</source><translation></translation></message>
    <message><source>Username already exists</source><translation></translation></message>
    <message><source>Done</source><translation></translation></message>
    <message><source>New username has been created</source><translation></translation></message>
    <message><source>Suceed</source><translation>Succeed</translation></message>
    <message><source>Username removed successfully</source><translation></translation></message>
    <message><source>False password</source><translation></translation></message>
    <message><source>The file is locked by another program (database is locked), so nothing was changed. Please try again when that program has finished.</source><translation></translation></message>
    <message><source>The disk or the database is full (database or disk is full), so nothing was changed. Please make room on the disk and try again.</source><translation></translation></message>
    <message><source>The file or its folder is read-only (attempt to write a readonly database), so nothing was changed. Please make both writable and try again.</source><translation></translation></message>
    <message><source>The disk could not read or write the file (disk I/O error), so nothing was changed. Please check the disk and try again.</source><translation></translation></message>
    <message><source>The file is damaged (database disk image is malformed, or file is not a database), so nothing was changed. Please put back a sound copy of it.</source><translation></translation></message>
    <message><source>The file or its folder cannot be opened (unable to open database file), so nothing was changed. Please check that both are there and may be used.</source><translation></translation></message>
    <message><source>The database refused the statement (%1), so nothing was changed.</source><translation></translation></message>
    <message><source>The new user was not created.</source><translation></translation></message>
    <message><source>The password was not changed.</source><translation></translation></message>
    <message><source>The user was not removed.</source><translation></translation></message>
    <message><source>This activity was not saved in the activity log.</source><translation></translation></message>
    <message><source>The location was not remembered for the next start.</source><translation></translation></message>
    <message><source>A user name may not hold control characters (such as a line break or a tab) or hidden text-direction marks. Please type the name again without them.</source><translation></translation></message>
</context>
<context>
    <name>Login</name>
    <message><source>Login</source><translation></translation></message>
    <message><source>Database</source><translation></translation></message>
    <message><source>Username</source><translation></translation></message>
    <message><source>Password</source><translation></translation></message>
    <message><source>Create User</source><translation></translation></message>
    <message><source>Delete User</source><translation></translation></message>
    <message><source>Change Password</source><translation></translation></message>
    <message><source>LOGIN</source><translation></translation></message>
    <message><source>...</source><translation>...</translation></message>
    <message><source>Error</source><translation></translation></message>
    <message><source>Current password</source><translation></translation></message>
    <message><source>Your current password in the password field is empty</source><translation></translation></message>
    <message><source>Wrong login password, please correct it</source><translation></translation></message>
    <message><source>Could not connect to database</source><translation></translation></message>
    <message><source>Couldn't open database file.</source><translation></translation></message>
    <message><source>Setting file does not exist in program folder and extraction failed, please reinstall</source><translation></translation></message>
    <message><source>Users file does not exist in program folder and extraction failed, please reinstall</source><translation></translation></message>
    <message><source>You may not write in the data folder %1 or in the folder that should hold it (permission denied). Please allow it and start the program again.</source><translation></translation></message>
    <message><source>The disk that holds the data folder %1 is full (no space left on device). Please make room on it and start the program again.</source><translation></translation></message>
    <message><source>The data folder %1 is on a read-only disk (read-only file system). Please make it writable and start the program again.</source><translation></translation></message>
    <message><source>The data folder %1 cannot be made or opened (a file may stand in its place). Please check it and start the program again.</source><translation></translation></message>
    <message><source>The disk that holds the data folder %1 could not write the file (input/output error). Please check the disk and start the program again.</source><translation></translation></message>
    <message><source>The file could not be made in the data folder %1 (%2). Please check it and start the program again.</source><translation></translation></message>
    <message><source>Couldn't create activity log table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>Couldn't create Setting table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>Couldn't create INFO table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>Couldn't create USER table in users database, please check and restart the program </source><translation></translation></message>
    <message><source>New user name</source><translation></translation></message>
    <message><source>New password</source><translation></translation></message>
    <message><source>Confirm password</source><translation></translation></message>
    <message><source>OK</source><translation></translation></message>
    <message><source>Done</source><translation></translation></message>
    <message><source>Password can not be empty</source><translation></translation></message>
    <message><source>Password and password confirmation are not identical.</source><translation></translation></message>
    <message><source>Password changed sucessfully</source><translation></translation></message>
    <message><source>New user name can not be empty</source><translation></translation></message>
    <message><source>Already Exist</source><translation></translation></message>
    <message><source>Selected file already exists in the drop list</source><translation></translation></message>
</context>
<context>
    <name>Browse</name>
    <message><source>Select folder containing the database file - Users.dB  !</source><translation></translation></message>
    <message><source>Folders</source><translation></translation></message>
    <message><source>Database Files</source><translation></translation></message>
    <message><source>OK</source><translation></translation></message>
</context>
<context>
    <name>HarfixMain</name>
    <message><source>Harfix Start Menu</source><translation></translation></message>
    <message><source>Lessons</source><translation></translation></message>
    <message><source>Training</source><translation></translation></message>
    <message><source>Games</source><translation></translation></message>
    <message><source>Learn new lessons</source><translation></translation></message>
    <message><source>Keyboard training module</source><translation></translation></message>
    <message><source>Interactive typing training games</source><translation></translation></message>
</context>
<context>
    <name>KeyBoardMap</name>
    <message><source>Dialog</source><translation>Letter Selection Window</translation></message>
    <message><source>Select key groups from the dropdown list or one by one from the virtual keyboard</source><translation></translation></message>
    <message><source>Keys used in the game</source><translation></translation></message>
    <message><source>Click here to start the game</source><translation></translation></message>
    <message><source>Start the Game</source><translation></translation></message>
    <message><source>BACK</source><translation></translation></message>
    <message><source>Enter</source><translation></translation></message>
    <message><source>TAB</source><translation></translation></message>
    <message><source>CAPS</source><translation></translation></message>
    <message><source>CTRL</source><translation></translation></message>
    <message><source>SHIFT</source><translation></translation></message>
    <message><source>key_R1_1</source><translation>ذ</translation></message>
    <message><source>Shift_R1_1</source><translation>ّ</translation></message>
    <message><source>key_R1_2</source><translation>1</translation></message>
    <message><source>Shift_R1_2</source><translation>!</translation></message>
    <message><source>key_R1_3</source><translation>2</translation></message>
    <message><source>Shift_R1_3</source><translation>@</translation></message>
    <message><source>key_R1_4</source><translation>3</translation></message>
    <message><source>Shift_R1_4</source><translation>#</translation></message>
    <message><source>key_R1_5</source><translation>4</translation></message>
    <message><source>Shift_R1_5</source><translation>$</translation></message>
    <message><source>key_R1_6</source><translation>5</translation></message>
    <message><source>Shift_R1_6</source><translation>٪</translation></message>
    <message><source>key_R1_7</source><translation>6</translation></message>
    <message><source>Shift_R1_7</source><translation>^</translation></message>
    <message><source>key_R1_8</source><translation>7</translation></message>
    <message><source>Shift_R1_8</source><translation>&amp;&amp;</translation></message>
    <message><source>key_R1_9</source><translation>8</translation></message>
    <message><source>Shift_R1_9</source><translation>*</translation></message>
    <message><source>key_R1_10</source><translation>9</translation></message>
    <message><source>Shift_R1_10</source><translation>)</translation></message>
    <message><source>key_R1_11</source><translation>0</translation></message>
    <message><source>Shift_R1_11</source><translation>(</translation></message>
    <message><source>key_R1_12</source><translation>-</translation></message>
    <message><source>Shift_R1_12</source><translation>ـ</translation></message>
    <message><source>key_R1_13</source><translation>=</translation></message>
    <message><source>Shift_R1_13</source><translation>+</translation></message>
    <message><source>key_R2_1</source><translation>ض</translation></message>
    <message><source>Shift_R2_1</source><translation>َ</translation></message>
    <message><source>key_R2_2</source><translation>ص</translation></message>
    <message><source>Shift_R2_2</source><translation>ً</translation></message>
    <message><source>key_R2_3</source><translation>ث</translation></message>
    <message><source>Shift_R2_3</source><translation>ُ</translation></message>
    <message><source>key_R2_4</source><translation>ق</translation></message>
    <message><source>Shift_R2_4</source><translation>ٌ</translation></message>
    <message><source>key_R2_5</source><translation>ف</translation></message>
    <message><source>Shift_R2_5</source><translation>ل</translation></message>
    <message><source>key_R2_6</source><translation>غ</translation></message>
    <message><source>Shift_R2_6</source><translation>إ</translation></message>
    <message><source>key_R2_7</source><translation>ع</translation></message>
    <message><source>Shift_R2_7</source><translation>‘</translation></message>
    <message><source>key_R2_8</source><translation>ه</translation></message>
    <message><source>Shift_R2_8</source><translation>÷</translation></message>
    <message><source>key_R2_9</source><translation>خ</translation></message>
    <message><source>Shift_R2_9</source><translation>×</translation></message>
    <message><source>key_R2_10</source><translation>ح</translation></message>
    <message><source>Shift_R2_10</source><translation>؛</translation></message>
    <message><source>key_R2_11</source><translation>ج</translation></message>
    <message><source>Shift_R2_11</source><translation>&lt;</translation></message>
    <message><source>key_R2_12</source><translation>د</translation></message>
    <message><source>Shift_R2_12</source><translation>&gt;</translation></message>
    <message><source>key_R3_1</source><translation>ش</translation></message>
    <message><source>Shift_R3_1</source><translation>ِ</translation></message>
    <message><source>key_R3_2</source><translation>س</translation></message>
    <message><source>Shift_R3_2</source><translation>ٍ</translation></message>
    <message><source>key_R3_3</source><translation>ي</translation></message>
    <message><source>Shift_R3_3</source><translation>]</translation></message>
    <message><source>key_R3_4</source><translation>ب</translation></message>
    <message><source>Shift_R3_4</source><translation>[</translation></message>
    <message><source>key_R3_5</source><translation>ل</translation></message>
    <message><source>Shift_R3_5</source><translation>ل</translation></message>
    <message><source>key_R3_6</source><translation>ا</translation></message>
    <message><source>Shift_R3_6</source><translation>أ</translation></message>
    <message><source>key_R3_7</source><translation>ت</translation></message>
    <message><source>Shift_R3_7</source><translation>ـ</translation></message>
    <message><source>key_R3_8</source><translation>ن</translation></message>
    <message><source>Shift_R3_8</source><translation>،</translation></message>
    <message><source>key_R3_9</source><translation>م</translation></message>
    <message><source>Shift_R3_9</source><translation>/</translation></message>
    <message><source>key_R3_10</source><translation>ك</translation></message>
    <message><source>Shift_R3_10</source><translation>:</translation></message>
    <message><source>key_R3_11</source><translation>ط</translation></message>
    <message><source>Shift_R3_11</source><translation>&quot;</translation></message>
    <message><source>key_R3_12</source><translation>\</translation></message>
    <message><source>Shift_R3_12</source><translation>|</translation></message>
    <message><source>key_R4_1</source><translation>٫</translation></message>
    <message><source>Shift_R4_1</source><translation>٬</translation></message>
    <message><source>key_R4_2</source><translation>ئ</translation></message>
    <message><source>Shift_R4_2</source><translation>~</translation></message>
    <message><source>key_R4_3</source><translation>ء</translation></message>
    <message><source>Shift_R4_3</source><translation>ْ</translation></message>
    <message><source>key_R4_4</source><translation>ؤ</translation></message>
    <message><source>Shift_R4_4</source><translation>}</translation></message>
    <message><source>key_R4_5</source><translation>ر</translation></message>
    <message><source>Shift_R4_5</source><translation>{</translation></message>
    <message><source>key_R4_6</source><translation>لا</translation></message>
    <message><source>Shift_R4_6</source><translation>لا</translation></message>
    <message><source>key_R4_7</source><translation>ى</translation></message>
    <message><source>Shift_R4_7</source><translation>آ</translation></message>
    <message><source>key_R4_8</source><translation>ة</translation></message>
    <message><source>Shift_R4_8</source><translation>’</translation></message>
    <message><source>key_R4_9</source><translation>و</translation></message>
    <message><source>Shift_R4_9</source><translation>,</translation></message>
    <message><source>key_R4_10</source><translation>ز</translation></message>
    <message><source>Shift_R4_10</source><translation>.</translation></message>
    <message><source>key_R4_11</source><translation>ظ</translation></message>
    <message><source>Shift_R4_11</source><translation>؟</translation></message>
</context>
<context>
    <name>HandView</name>
</context>
<context>
    <name>practising</name>
    <message>
        <source>Dialog</source>
        <translation></translation>
    </message>
    <message>
        <source>Practise lesson number</source>
        <translation></translation>
    </message>
    <message>
        <source>1</source>
        <translation></translation>
    </message>
    <message>
        <source>Train previus lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop training phase</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation></translation>
    </message>
    <message>
        <source>Train next lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>Next </source>
        <translation></translation>
    </message>
    <message>
        <source>Start training this lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>Start</source>
        <translation></translation>
    </message>
    <message>
        <source>Typing speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation></translation>
    </message>
    <message>
        <source>Percentage correct writing</source>
        <translation></translation>
    </message>
    <message>
        <source>Correct %</source>
        <translation></translation>
    </message>
    <message>
        <source>Stop watch</source>
        <translation></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation></translation>
    </message>
    <message>
        <source>Practise Lesson number</source>
        <translation></translation>
    </message>
    <message>
        <source>Info</source>
        <translation></translation>
    </message>
    <message>
        <source>Press start button to start training</source>
        <translation></translation>
    </message>
    <message>
        <source>Practise lesson finished, do you want to retrain it?</source>
        <translation></translation>
    </message>
    <message>
        <source>This practice text has no letters to type.</source>
        <translation></translation>
    </message>
    <message>
        <source>add text of practise lesson 1 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1578;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1576;&amp;#1578;&amp;#1576;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1610;&amp;#1605;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1587;&amp;#1603;&amp;#1587;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1588;&amp;#1606;&amp;#1588;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1576;&amp;#1578;&amp;#1610;&amp;#1605;&amp;#1610;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1587;&amp;#1603;&amp;#1588;&amp;#1606;&amp;#1588;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1587;&amp;#1605;&amp;#1606;&amp;#1587;&amp;#1605;&amp;#1606;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1588;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1605;&amp;#1578;&amp;#1606;&amp;#1605;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1587;&amp;#1603;&amp;#1606;&amp;#1587;&amp;#1603;&amp;#1606;&amp;#1588;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587;&amp;#1588;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1610;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1578;&amp;#1610;&amp;#1606;&amp;#1578;&amp;#1610;&amp;#1606;&amp;#1576;&amp;#1606;&amp;#1578;&amp;#1576;&amp;#1606;&amp;#1578;&amp;#1588;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 2 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1579;&amp;#1607;&amp;#1579;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1607;&amp;#1578;&amp;#1607;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1579;&amp;#1606;&amp;#1579;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1607;&amp;#1610;&amp;#1607;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1579;&amp;#1576;&amp;#1579;&amp;#1576;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1606;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1579;&amp;#1579;&amp;#1576;&amp;#1579;&amp;#1607;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1606;&amp;#1607;&amp;#1578;&amp;#1606;&amp;#1607;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1579;&amp;#1605;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1607;&amp;#1610;&amp;#1588;&amp;#1607;&amp;#1610;&amp;#1579;&amp;#1605;&amp;#1610;&amp;#1579;&amp;#1605;&amp;#1610;&amp;#1603;&amp;#1607;&amp;#1576;&amp;#1603;&amp;#1607;&amp;#1576;&amp;#1578;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1605;&amp;#1606;&amp;#1607;&amp;#1605;&amp;#1606;&amp;#1607;&amp;#1610;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1607;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1607;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1603;&amp;#1607;&amp;#1587;&amp;#1603;&amp;#1607;&amp;#1587;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 3 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1601;&amp;#1609;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1601;&amp;#1578;&amp;#1601;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1609;&amp;#1606;&amp;#1609;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1601;&amp;#1610;&amp;#1601;&amp;#1610;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1609;&amp;#1579;&amp;#1609;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1609;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1588;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1605;&amp;#1609;&amp;#1576;&amp;#1601;&amp;#1606;&amp;#1609;&amp;#1578;&amp;#1601;&amp;#1607;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1601;&amp;#1609;&amp;#1588;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1606;&amp;#1587;&amp;#1601;&amp;#1606;&amp;#1605;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1579;&amp;#1601;&amp;#1587;&amp;#1579;&amp;#1601;&amp;#1587;&amp;#1609;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1588;&amp;#1601;&amp;#1610;&amp;#1588;&amp;#1601;&amp;#1610;&amp;#1605;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1607;&amp;#1587;&amp;#1601;&amp;#1607;&amp;#1578;&amp;#1609;&amp;#1605;&amp;#1578;&amp;#1609;&amp;#1605;&amp;#1576;&amp;#1606;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 4 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1602;&amp;#1586;&amp;#1602;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1586;&amp;#1578;&amp;#1586;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1602;&amp;#1606;&amp;#1602;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1586;&amp;#1609;&amp;#1586;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1602;&amp;#1601;&amp;#1602;&amp;#1601;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1586;&amp;#1602;&amp;#1586;&amp;#1576;&amp;#1602;&amp;#1578;&amp;#1586;&amp;#1587;&amp;#1602;&amp;#1605;&amp;#1586;&amp;#1606;&amp;#1602;&amp;#1603;&amp;#1586;&amp;#1610;&amp;#1602;&amp;#1588;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1601;&amp;#1586;&amp;#1602;&amp;#1601;&amp;#1586;&amp;#1603;&amp;#1606;&amp;#1586;&amp;#1603;&amp;#1606;&amp;#1586;&amp;#1605;&amp;#1586;&amp;#1602;&amp;#1605;&amp;#1586;&amp;#1602;&amp;#1578;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1586;&amp;#1601;&amp;#1606;&amp;#1586;&amp;#1601;&amp;#1602;&amp;#1605;&amp;#1609;&amp;#1602;&amp;#1605;&amp;#1609;&amp;#1587;&amp;#1602;&amp;#1586;&amp;#1587;&amp;#1602;&amp;#1586;&amp;#1576;&amp;#1579;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1610;&amp;#1578;&amp;#1586;&amp;#1610;&amp;#1578;&amp;#1602;&amp;#1587;&amp;#1605;&amp;#1602;&amp;#1587;&amp;#1605;&amp;#1601;&amp;#1609;&amp;#1602;&amp;#1601;&amp;#1609;&amp;#1602;&amp;#1607;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1602;&amp;#1609;&amp;#1588;&amp;#1602;&amp;#1609;&amp;#1603;&amp;#1586;&amp;#1576;&amp;#1603;&amp;#1586;&amp;#1576;&amp;#1578;&amp;#1602;&amp;#1606;&amp;#1578;&amp;#1602;&amp;#1606;&amp;#1586;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 5 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1577;&amp;#1582;&amp;#1577;&amp;#1582;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1582;&amp;#1578;&amp;#1582;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1577;&amp;#1606;&amp;#1577;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1582;&amp;#1609;&amp;#1582;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1577;&amp;#1586;&amp;#1577;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1578;&amp;#1605;&amp;#1582;&amp;#1578;&amp;#1605;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577;&amp;#1602;&amp;#1576;&amp;#1577;&amp;#1602;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1582;&amp;#1607;&amp;#1606;&amp;#1582;&amp;#1607;&amp;#1577;&amp;#1587;&amp;#1582;&amp;#1606;&amp;#1587;&amp;#1582;&amp;#1606;&amp;#1577;&amp;#1601;&amp;#1582;&amp;#1577;&amp;#1601;&amp;#1582;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1610;&amp;#1582;&amp;#1577;&amp;#1588;&amp;#1610;&amp;#1582;&amp;#1577;&amp;#1586;&amp;#1582;&amp;#1577;&amp;#1586;&amp;#1582;&amp;#1577;&amp;#1576;&amp;#1582;&amp;#1578;&amp;#1576;&amp;#1582;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1582;&amp;#1586;&amp;#1606;&amp;#1577;&amp;#1605;&amp;#1582;&amp;#1586;&amp;#1606;&amp;#1577;&amp;#1579;&amp;#1602;&amp;#1577;&amp;#1579;&amp;#1602;&amp;#1577;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1577;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1577;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1582;&amp;#1610;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 6 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1579;&amp;#1608;&amp;#1576; &amp;#1581;&amp;#1608;&amp;#1578; &amp;#1587;&amp;#1605;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1608;&amp;#1580;&amp;#1607; &amp;#1578;&amp;#1601;&amp;#1575;&amp;#1581; &amp;#1602;&amp;#1605;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1576;&amp;#1586; &amp;#1586;&amp;#1610;&amp;#1578;&amp;#1608;&amp;#1606; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1608;&amp;#1587; &amp;#1605;&amp;#1588;&amp;#1605;&amp;#1588;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1593;&amp;#1576;&amp;#1575;&amp;#1606; &amp;#1579;&amp;#1608;&amp;#1605; &amp;#1581;&amp;#1605;&amp;#1575;&amp;#1605; &amp;#1593;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1605;&amp;#1601;&amp;#1578;&amp;#1575;&amp;#1581; &amp;#1602;&amp;#1575;&amp;#1605;&amp;#1608;&amp;#1587; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577; &amp;#1601;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1606; &amp;#1587;&amp;#1601;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1578;&amp;#1609; &amp;#1588;&amp;#1580;&amp;#1575;&amp;#1593;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1608;&amp;#1581;&amp;#1588; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1593;&amp;#1606;&amp;#1576; &amp;#1578;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1575;&amp;#1578;&amp;#1601; &amp;#1603;&amp;#1606;&amp;#1586; &amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603; &amp;#1579;&amp;#1602;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 7 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1605;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577; &amp;#1587;&amp;#1601;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1605;&amp;#1572;&amp;#1587;&amp;#1587;&amp;#1577; &amp;#1605;&amp;#1572;&amp;#1602;&amp;#1578; &amp;#1610;&amp;#1572;&amp;#1605;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1602;&amp;#1605;&amp;#1577; &amp;#1587;&amp;#1605;&amp;#1603; &amp;#1576;&amp;#1610;&amp;#1578;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1577; &amp;#1601;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1606; &amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609; &amp;#1605;&amp;#1576;&amp;#1606;&amp;#1609; &amp;#1605;&amp;#1593;&amp;#1606;&amp;#1609; &amp;#1593;&amp;#1610;&amp;#1587;&amp;#1609;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1588;&amp;#1580;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1587;&amp;#1606;&amp;#1577; &amp;#1593;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1576;&amp;#1586; &amp;#1586;&amp;#1610;&amp;#1578; &amp;#1580;&amp;#1576;&amp;#1606; &amp;#1593;&amp;#1606;&amp;#1576; &amp;#1578;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1575;&amp;#1587;&amp;#1605;&amp;#1610;&amp;#1606; &amp;#1601;&amp;#1587;&amp;#1578;&amp;#1575;&amp;#1606; &amp;#1605;&amp;#1610;&amp;#1586;&amp;#1575;&amp;#1606; &amp;#1602;&amp;#1601;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1575;&amp;#1578;&amp;#1601; &amp;#1588;&amp;#1575;&amp;#1610; &amp;#1601;&amp;#1578;&amp;#1609; &amp;#1603;&amp;#1606;&amp;#1586;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1580;&amp;#1575;&amp;#1587;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 8 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1585;&amp;#1603;&amp;#1576; &amp;#1587;&amp;#1605;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1610;&amp;#1575;&amp;#1585;&amp;#1577; &amp;#1605;&amp;#1593; &amp;#1586;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1607;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1575;&amp;#1610; &amp;#1587;&amp;#1575;&amp;#1582;&amp;#1606;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1604;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1580;&amp;#1575;&amp;#1604; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1602;&amp;#1607;&amp;#1609; &amp;#1604;&amp;#1610;&amp;#1604;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1587;&amp;#1603;&amp;#1606; &amp;#1585;&amp;#1610;&amp;#1605; &amp;#1601;&amp;#1610; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604; &amp;#1602;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1607;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1604;&amp;#1605; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607; &amp;#1579;&amp;#1605; &amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1610;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1586;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1579;&amp;#1604;&amp;#1580; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1575;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1588;&amp;#1585;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1576;&amp;#1575;&amp;#1603;&amp;#1585;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1610; &amp;#1585;&amp;#1587;&amp;#1575;&amp;#1604;&amp;#1577; &amp;#1602;&amp;#1589;&amp;#1610;&amp;#1585;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1588;&amp;#1578;&amp;#1585;&amp;#1578; &amp;#1587;&amp;#1604;&amp;#1605;&amp;#1609; &amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579; &amp;#1603;&amp;#1578;&amp;#1576; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 9 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1605;&amp;#1588;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1583;&amp;#1585;&amp;#1587;&amp;#1577; &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1591;&amp;#1576;&amp;#1582; &amp;#1580;&amp;#1583;&amp;#1578;&amp;#1610; &amp;#1591;&amp;#1593;&amp;#1575;&amp;#1605;&amp;#1575; &amp;#1588;&amp;#1607;&amp;#1610;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1591;&amp;#1576;&amp;#1582;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1575;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1577; &amp;#1576;&amp;#1602;&amp;#1608;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1594;&amp;#1575;&amp;#1576;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1582;&amp;#1604;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1601;&amp;#1585; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1583; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1591;&amp;#1575;&amp;#1585; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1587;&amp;#1593;&amp;#1610;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1589;&amp;#1589; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1608;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1605;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1589;&amp;#1575;&amp;#1583;&amp;#1602; &amp;#1601;&amp;#1610; &amp;#1602;&amp;#1608;&amp;#1604;&amp;#1607; &amp;#1608;&amp;#1593;&amp;#1605;&amp;#1604;&amp;#1607;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1585;&amp;#1593;&amp;#1578; &amp;#1601;&amp;#1575;&amp;#1591;&amp;#1605;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1585;&amp;#1583; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1575;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1601;&amp;#1604; &amp;#1605;&amp;#1576;&amp;#1603;&amp;#1585;&amp;#1575; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1585;&amp;#1587;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1576;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1594;&amp;#1585;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1605;&amp;#1581;&amp;#1605;&amp;#1583; &amp;#1603;&amp;#1608;&amp;#1576;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1610;&amp;#1576;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1585;&amp;#1603;&amp;#1590; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1589;&amp;#1575;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1602;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1601;&amp;#1610; &amp;#1605;&amp;#1589;&amp;#1606;&amp;#1593; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1580;&amp;#1604;&amp;#1587;&amp;#1578; &amp;#1605;&amp;#1585;&amp;#1610;&amp;#1605; &amp;#1578;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607;&amp;#1575;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1585; &amp;#1605;&amp;#1601;&amp;#1578;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1585;&amp;#1580;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&amp;#1581;&amp;#1603; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1589;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1602;&amp;#1591; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1591;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1585;&amp;#1610;&amp;#1601;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1591;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1579;&amp;#1605;&amp;#1575;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1585;&amp;#1578;&amp;#1602;&amp;#1575;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1578;&amp;#1607;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1575;&amp;#1604;&amp;#1576; &amp;#1604;&amp;#1610;&amp;#1581;&amp;#1602;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1588;&amp;#1609; &amp;#1586;&amp;#1610;&amp;#1583; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1605;&amp;#1587;&amp;#1585;&amp;#1593;&amp;#1575;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 10 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1584;&amp;#1607;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1605;&amp;#1593; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1607; &amp;#1604;&amp;#1604;&amp;#1587;&amp;#1576;&amp;#1575;&amp;#1581;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1605;&amp;#1585; &amp;#1605;&amp;#1606;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1610;&amp;#1604;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1585;&amp;#1579; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1581;&amp;#1602;&amp;#1604;&amp;#1607;   &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1591;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1610;&amp;#1608;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1605;&amp;#1585;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1608;&amp;#1582; &amp;#1581;&amp;#1604;&amp;#1608;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1584;&amp;#1575;&amp;#1602;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1610;&amp;#1585;   &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1610;&amp;#1575;&amp;#1590;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1575;&amp;#1585; &amp;#1580;&amp;#1583;&amp;#1610; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1607; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1583;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1580;&amp;#1585;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1604;&amp;#1576; &amp;#1582;&amp;#1604;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1591;&amp;#1577;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1587;&amp;#1605;&amp;#1610;&amp;#1585; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607; &amp;#1576;&amp;#1582;&amp;#1591; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 11 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1575;&amp;#1569; &amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1577; &amp;#1601;&amp;#1610; &amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1576;&amp;#1610;&amp;#1593;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1581;&amp;#1601;&amp;#1592; &amp;#1575;&amp;#1604;&amp;#1578;&amp;#1604;&amp;#1605;&amp;#1610;&amp;#1584; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607; &amp;#1580;&amp;#1610;&amp;#1583;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1594;&amp;#1587;&amp;#1604; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1583; &amp;#1610;&amp;#1583;&amp;#1610;&amp;#1607; &amp;#1602;&amp;#1576;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1583;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1603;&amp;#1608;&amp;#1576;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1584;&amp;#1607;&amp;#1576;&amp;#1578; &amp;#1587;&amp;#1604;&amp;#1605;&amp;#1609; &amp;#1605;&amp;#1593; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1578;&amp;#1607;&amp;#1575; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579;&amp;#1577; &amp;#1585;&amp;#1580;&amp;#1575;&amp;#1604; &amp;#1580;&amp;#1604;&amp;#1587;&amp;#1608;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1602; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1592;&amp;#1604;&amp;#1605; &amp;#1592;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1578; &amp;#1610;&amp;#1608;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1610;&amp;#1575;&amp;#1605;&amp;#1577;&lt;/font&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 12 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 13 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 14 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 15 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 16 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 17 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 18 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 19 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 20 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 21 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 22 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 23 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 24 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 25 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 26 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 27 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 28 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 29 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 30 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 31 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 32 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>add text of practise lesson 33 here in the translation file</source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Form</source>
        <translation>Language training lessons</translation>
    </message>
    <message>
        <source>Arabic Windows Keyboard</source>
        <translation></translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation></translation>
    </message>
    <message>
        <source>Previous lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>Practise lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>Learn lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>Play typing game</source>
        <translation></translation>
    </message>
    <message>
        <source>Play game</source>
        <translation></translation>
    </message>
    <message>
        <source>Next lesson</source>
        <translation></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation></translation>
    </message>
    <message>
        <source>TAB</source>
        <translation></translation>
    </message>
    <message>
        <source>CAPS</source>
        <translation></translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation></translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation></translation>
    </message>
    <message>
        <source>add text of lesson 1 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 1: the home row, ش س ي ب and ت ن م ك&lt;/h2&gt;
&lt;p&gt;Welcome to touch typing in Arabic. In this first lesson you learn where your fingers rest. This resting place is called the &lt;b&gt;home row&lt;/b&gt;: the middle row of letters on the keyboard. From the home row every finger reaches its own keys, and after every key press it comes back to the same place. Touch typists do not look at the keyboard: they know where each letter is, because each finger always starts from the same key.&lt;/p&gt;
&lt;p&gt;Put your left little finger on ش‎, the ring finger on س‎, the middle finger on ي and the index finger on ب‎. Put your right index finger on ت‎, the middle finger on ن‎, the ring finger on م and the little finger on ك‎. Both thumbs rest lightly on the space bar. The keys ب and ت usually carry a small bump that you can feel, so that your index fingers find their place without looking.&lt;/p&gt;
&lt;p&gt;Every finger has a number and a colour. The on-screen keyboard above colours the keys of each lesson by the finger that types them, and this text uses the same colours:&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;4&quot;&gt;&lt;tr&gt;&lt;th&gt;Number&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Colour&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;1&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#859399&quot; style=&quot;color:#ffffff;&quot;&gt;grey&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;2&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#f07598&quot; style=&quot;color:#ffffff;&quot;&gt;pink&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;3&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#409ec9&quot; style=&quot;color:#ffffff;&quot;&gt;blue&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;4&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td bgcolor=&quot;#94ba6d&quot; style=&quot;color:#ffffff;&quot;&gt;green&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;0&lt;/td&gt;&lt;td&gt;thumb&lt;/td&gt;&lt;td&gt;space bar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;the Shift key&lt;/td&gt;&lt;td bgcolor=&quot;#FFF000&quot;&gt;yellow&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;/td&gt;&lt;td&gt;the Ctrl key&lt;/td&gt;&lt;td bgcolor=&quot;#00FF00&quot;&gt;bright green&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;Keep your wrists relaxed and slightly raised and your fingers curved, and press each key with a short, light tap. After every letter the finger goes back to its key on the home row. Type the blank between words with the thumb on the space bar.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ش&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;س&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ي&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ب&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ن&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;م&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ك&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Press a key of the on-screen keyboard with the mouse: the picture beside it shows the hand that types it, with a coloured dot on the finger. Release the key and the picture shows both hands resting on the home row again.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ششش  ششش  ششش  ششش&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سسس  سسس  سسس  سسس&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ييي  ييي  ييي  ييي&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ببب  ببب  ببب  ببب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ننن  ننن  ننن  ننن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ممم  ممم  ممم  ممم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ككك  ككك  ككك  ككك&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شب  شت  شن  سب  ست  سن  يب  يت  ين  بب  بت  بن  تب  تت  تن  نب  نت  نن  مب  مت  من  كب  كت  كن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مشم  سشس  مسم  سسس  ميم  سيس  مبم  سبس  متم  ستس  منم  سنس  ممم  سمس  مكم  سكس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بيت   كتب   سمك   شمس   بنت   نسب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سبت   كبش   مسك   يكتب   سكين   بين&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تين   ستين   يمين   مسكين   كتبت   نسيت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بنيت   سمين&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 1 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R3_1 R3_2 R3_3 R3_4 R3_7 R3_8 R3_9 R3_10</translation>
    </message>
    <message>
        <source>add text of lesson 2 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 2: ث and ه with the middle fingers&lt;/h2&gt;
&lt;p&gt;In this lesson the two middle fingers leave the home row for the first time. Each of them reaches one row up for its new letter: ث for the left middle finger and ه for the right one. They are practised together with ي and ن‎, the home keys of the middle fingers.&lt;/p&gt;
&lt;p&gt;Move only the finger that types: the other fingers stay on their home keys, and the middle finger comes back to its home key as soon as the letter is typed.&lt;/p&gt;
&lt;p&gt;The letter ه takes many shapes in written Arabic (هـ at the start of a word, ـهـ in the middle, ـه at the end), but it is always the same key: the computer chooses the right shape for you.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ث&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ث&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ه&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ه&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ث&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the left hand (finger 2): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ه&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the right hand (finger 2): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Say each letter quietly as you type it: it helps your fingers remember the way.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثثث  ثثث  ثثث  ثثث&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ههه  ههه  ههه  ههه&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثب  ثت  ثن  هب  هت  هن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مثم  سثس  مهم  سهس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثمن   ثبت   مثبت   كثيب   ثمين   بهت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;نهب   سهم   بيته   كتبه   منه   نبهت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ثم   هي   هم   همس   مهن   بينهم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;منهم&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 2 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_3 R2_8 R3_3 R3_8</translation>
    </message>
    <message>
        <source>add text of lesson 3 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 3: ت ى ف ب&lt;/h2&gt;
&lt;p&gt;This lesson adds the letters ف and ى and practises them together with ت and ب‎, the home keys of the two index fingers. The index fingers are the strongest and most mobile fingers; each of them looks after its own column of keys and the column next to it, towards the middle of the keyboard.&lt;/p&gt;
&lt;p&gt;ى (alif maqsura) looks like ي without its two dots and is written only at the end of a word, as in فتى and مشى‎. Take care not to type ي where ى belongs: to the computer they are different letters.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ى&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ى&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ف&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ف&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ب&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ى&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): from its home key the finger reaches one row down, straight down, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ف&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): from its home key the finger reaches one row up and slightly to the right, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Type slowly and evenly at first. Speed comes by itself with practice, while a mistake that becomes a habit is hard to lose.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ىىى  ىىى  ىىى  ىىى&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ففف  ففف  ففف  ففف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ببب  ببب  ببب  ببب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تب  تت  تن  ىب  ىت  ىن  فب  فت  فن  بب  بت  بن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;متم  ستس  مىم  سىس  مفم  سفس  مبم  سبس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فتى   نفى   مشى   بكى   ينفي   سفن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كيف   سيف   نفس   فيه   فهم   كشف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;نسف   نفت   يكفي   منفى   مستشفى   مبنى&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 3 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R3_7 R4_7 R3_4 R2_5</translation>
    </message>
    <message>
        <source>add text of lesson 4 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 4: ق ز م ب&lt;/h2&gt;
&lt;p&gt;Two new letters: ق and ز‎. They are practised together with م and ب‎, which you know already. The table shows which finger types each of them on your keyboard; keep the other fingers resting on the home row while one finger reaches out.&lt;/p&gt;
&lt;p&gt;ق has two dots above it and ف only one: say the letter as you type it so that you do not mix them up. ز is the letter ر with a dot.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ق&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ق&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ز&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ز&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;م&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ب&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ق&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ز&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the right hand (finger 3): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the right hand (finger 3): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; When you miss a key, do not look at your hands. Look at the hand picture beside the keyboard, or press the key with the mouse to see the right finger.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ققق  ققق  ققق  ققق&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ززز  ززز  ززز  ززز&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ممم  ممم  ممم  ممم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ببب  ببب  ببب  ببب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قب  قت  قن  زب  زت  زن  مب  مت  من  بب  بت  بن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مقم  سقس  مزم  سزس  ممم  سمس  مبم  سبس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قسم   زيت   قفز   زمن   سقف   نزف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;زنبق   بقي   يقيس   مقبس   تقي   زيتي&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قمقم   قزم   زبيب&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 4 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R2_4 R4_10 R3_9 R3_4</translation>
    </message>
    <message>
        <source>add text of lesson 5 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 5: ت م خ ة&lt;/h2&gt;
&lt;p&gt;This lesson teaches the letters خ and ة together with ت and م‎. خ is the letter ح with a dot above it. ة (taa marbuta) ends a great many Arabic words, such as بسمة‎, خيمة and سمكة‎.&lt;/p&gt;
&lt;p&gt;ة has a key of its own: it is not the letter ه with two dots added. Use its own key every time you write it.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;م&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;خ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;خ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ة&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ة&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;م&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the right hand (finger 3): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;خ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the right hand (finger 3): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ة&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Keep a steady rhythm: even key presses are better than quick bursts followed by pauses.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ممم  ممم  ممم  ممم&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;خخخ  خخخ  خخخ  خخخ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ةةة  ةةة  ةةة  ةةة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تب  تت  تن  مب  مت  من  خب  خت  خن  ةب  ةت  ةن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;متم  ستس  ممم  سمس  مخم  سخس  مةم  سةس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;خبز   خيمة   خمسة   شيخ   نسخة   مخزن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بخت   خفيف   ثقة   بسمة   قمة   نخبة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سمكة   شبكة   خزنة&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 5 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R3_7 R4_8 R3_9 R2_9</translation>
    </message>
    <message>
        <source>add text of lesson 6 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 6: ك ج ت ا&lt;/h2&gt;
&lt;p&gt;ا (alif) is one of the most frequent letters of Arabic, so it pays to learn it well. With it comes ج‎, and both are practised together with ك and ت‎.&lt;/p&gt;
&lt;p&gt;ج lies in the upper row. Make sure that the finger comes back to the home row after typing it, before you type the next letter.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ك&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ج&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ج&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ت&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ا&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ا&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ج&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4): from its home key the finger reaches one row up and slightly to the right, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ا&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): from its home key the finger reaches one key to the left along the home row, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Remember: do not look at the keyboard. If you cannot find a letter, press it with the mouse on the on-screen keyboard to see the finger that types it.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ككك  ككك  ككك  ككك&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ججج  ججج  ججج  ججج&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;تتت  تتت  تتت  تتت&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ااا  ااا  ااا  ااا&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كب  كت  كن  جب  جت  جن  تب  تت  تن  اب  ات  ان&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مكم  سكس  مجم  سجس  متم  ستس  مام  ساس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتاب   باب   تاج   جبن   نجاة   مكتبة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سجن   ثابت   فاكهة   قاسم   مكان   زجاج&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;خاتم   جاسم   باقة   نجمة&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 6 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R3_10 R2_11 R3_6 R3_7</translation>
    </message>
    <message>
        <source>add text of lesson 7 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 7: ع and ؤ&lt;/h2&gt;
&lt;p&gt;ع (ain) is a letter of Arabic that has no match in English, and it is frequent in everyday words such as عين‎, عمل and علم‎. ؤ is the hamza written on a waw, as in مؤمن and سؤال‎. Both are practised together with letters that you know already.&lt;/p&gt;
&lt;p&gt;Look in the table for the finger that types ؤ on your keyboard: the hamza on waw is a character of its own, not a waw followed by a hamza.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ع&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ع&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ؤ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ؤ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ع&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ؤ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the left hand (finger 2): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; When a finger reaches into another row, keep the hand where it is and move only the finger.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ععع  ععع  ععع  ععع&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ؤؤؤ  ؤؤؤ  ؤؤؤ  ؤؤؤ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عب  عت  عن  ؤب  ؤت  ؤن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;معم  سعس  مؤم  سؤس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عين   عمق   جمع   معنى   مؤمن   عنب&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عجب   تعب   نعم   شعب   عشب   عاش&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مؤسسة   مؤقت   مؤنث   عجين   ساعة   تؤمن&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 7 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_7 R4_4 R3_7 R3_3</translation>
    </message>
    <message>
        <source>add text of lesson 8 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 8: ص and ل&lt;/h2&gt;
&lt;p&gt;ص (sad) and ل (lam) are the new letters of this lesson; they are practised together with ب and س‎. ل is one of the most used letters of Arabic, because it is part of the article ال‎.&lt;/p&gt;
&lt;p&gt;When ل comes before ا‎, the two are shown joined as لا‎, but you type them as two letters: ل and then ا‎.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ص&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ص&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ل&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ل&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ص&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the left hand (finger 3): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ل&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): from its home key the finger reaches one key to the right along the home row, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Type the article ال with many words: الباب‎, الكتاب‎, الصيف‎. This alone trains your fingers on the most frequent letters of Arabic.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;صصص  صصص  صصص  صصص&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;للل  للل  للل  للل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;صب  صت  صن  لب  لت  لن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مصم  سصس  ملم  سلس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;صيف   لعب   قلم   سلام   صلاة   فصل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;نصل   لص   لصق   ملعب   قصص   صنع&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;لمس   ليل   كلام   جميل   خليل   فلفل&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 8 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R3_5 R2_2 R3_4 R2_2 R3_2</translation>
    </message>
    <message>
        <source>add text of lesson 9 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 9: ح و ر&lt;/h2&gt;
&lt;p&gt;Three new letters: ح‎, و and ر‎. ح has the same shape as خ and ج‎, without a dot. و and ر never join the letter that follows them.&lt;/p&gt;
&lt;p&gt;In this lesson some fingers reach into the upper row and others into the lower one. Follow in the table the way that each finger goes, and practise every letter on its own before the words.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ح&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ح&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;و&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;و&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ر&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ح&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;و&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the right hand (finger 2): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; When your hands get tired, take a short break. A short practice every day does more than a long one once a week.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ححح  ححح  ححح  ححح&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ووو  ووو  ووو  ووو&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ررر  ررر  ررر  ررر&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;حب  حت  حن  وب  وت  ون  رب  رت  رن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;محم  سحس  موم  سوس  مرم  سرس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;حر   حوت   روح   بحر   نور   حرير&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سور   ورق   حوار   رحمة   حروف   سوق&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ورش   وحش   حليب   رسول&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 9 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_10 R4_9 R4_5 R3_4 R3_8 R3_10</translation>
    </message>
    <message>
        <source>add text of lesson 10 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 10: ط د غ&lt;/h2&gt;
&lt;p&gt;The letters of this lesson are ط‎, د and غ‎. غ is ع with a dot above it, and د‎, like و and ر‎, never joins the letter that follows it.&lt;/p&gt;
&lt;p&gt;After this lesson your fingers know most letters of the Arabic alphabet. Try to type words of your own with the letters you have learnt.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ط&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ط&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;د&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;د&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;غ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;غ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ط&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4): from its home key the finger reaches one key to the right along the home row, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;د&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4): from its home key the finger reaches one row up and two keys to the right, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;غ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): from its home key the finger reaches one row up and two keys to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Go back to earlier lessons now and then with the Previous lesson button: revision makes what you have learnt stick.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ططط  ططط  ططط  ططط&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ددد  ددد  ددد  ددد&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;غغغ  غغغ  غغغ  غغغ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;طب  طت  طن  دب  دت  دن  غب  غت  غن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مطم  سطس  مدم  سدس  مغم  سغس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;طفل   دار   غرب   غيمة   دفتر   طريق&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;غابة   مدرسة   طيور   دجاج   غراب   بطاطا&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;دقيق   غزال   مطر&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 10 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>R3_11 R2_12 R2_6 R3_10 R3_4 R3_7</translation>
    </message>
    <message>
        <source>add text of lesson 11 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 11: ض ذ ظ&lt;/h2&gt;
&lt;p&gt;ض (dad) is so typical of Arabic that the language is called «the language of the dad». With it come ذ and ظ‎. These three letters lie far from the home row, so your fingers need a longer reach.&lt;/p&gt;
&lt;p&gt;Stretch only the finger towards the distant key and keep the hand above the home row; then bring the finger straight back. That way the other fingers do not lose their place.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ض&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ض&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ذ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ذ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ظ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ظ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ك&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ض&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the left hand (finger 4): from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ذ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the left hand (finger 4): from its home key the finger reaches two rows up and two keys to the left, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ظ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Say the whole word before you type it, then type it without stopping between the letters.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ضضض  ضضض  ضضض  ضضض&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذذذ  ذذذ  ذذذ  ذذذ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ظظظ  ظظظ  ظظظ  ظظظ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ضب  ضت  ضن  ذب  ذت  ذن  ظب  ظت  ظن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مضم  سضس  مذم  سذس  مظم  سظس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذهب   ظل   ضرب   نظر   ذكي   ضيف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;حظ   ظهر   مريض   ذراع   ضابط   نظيف&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذيل   عظيم   بيض&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;When you have read the lesson to its end, press &lt;b&gt;Learn lesson&lt;/b&gt; below to type the practice text of this lesson, or &lt;b&gt;Play game&lt;/b&gt; to shoot the letters of this lesson in the space game. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 11 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R2_1 R1_1 R4_11 R3_1 R3_10</translation>
    </message>
    <message>
        <source>add text of lesson 12 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 12: ء ئ ر&lt;/h2&gt;
&lt;p&gt;The hamza is written on the line (ء) or on a seat: on a yaa (ئ), on a waw (ؤ‎, lesson 7) or on an alif (lesson 17). This lesson teaches the hamza on the line and the hamza on yaa, together with ر‎.&lt;/p&gt;
&lt;p&gt;Every shape of the hamza has its own key, so choose the key by the place of the hamza in the word.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ء&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ء&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ئ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ئ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;ر&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt; &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt;: keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ء&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the left hand (finger 2): from its home key the finger reaches one row down, straight down, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ئ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the left hand (finger 3): from its home key the finger reaches one row down, straight down, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ر&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1): from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Words such as ماء‎, سماء and شيء end in a hamza on the line; words such as بئر and رئيس carry a hamza on yaa.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ءءء  ءءء  ءءء  ءءء&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ئئئ  ئئئ  ئئئ  ئئئ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ررر  ررر  ررر  ررر&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ءب  ءت  ءن  ئب  ئت  ئن  رب  رت  رن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مءم  سءس  مئم  سئس  مرم  سرس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ماء   سماء   بئر   شيء   رئيس   جزء&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;قائد   سائل   هدوء   ضوء   دفء   طائر&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مساء   بناء&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 12 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>R4_3 R4_2 R4_5 R3_4 R3_2 R3_3</translation>
    </message>
    <message>
        <source>add text of lesson 13 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 13: the diacritics (tashkil), fatha and kasra&lt;/h2&gt;
&lt;p&gt;Arabic is usually written without short vowels, but children's books, poetry and texts for learners show them as small marks above or below the letters: the diacritics, or &lt;i&gt;tashkil&lt;/i&gt;. On the keyboard every mark is a character of its own. You type it right after the letter that carries it, with the Shift key held down.&lt;/p&gt;
&lt;p&gt;This lesson teaches the fatha (a small stroke above the letter, a short a), the tanwin fath (two strokes above, -an), the kasra (a small stroke below, a short i) and the tanwin kasr (two strokes below, -in).&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـَ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ض&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـً&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ص&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـِ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـٍ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـَ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the left hand (finger 4), while the right little finger holds down Shift: from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـً&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the left hand (finger 3), while the right little finger holds down Shift: from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـِ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the left hand (finger 4), while the right little finger holds down Shift: it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـٍ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the left hand (finger 3), while the right little finger holds down Shift: it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Hold the on-screen SHIFT key down with the mouse: the keys then show the characters that they type together with Shift.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بَ تَ نَ مَ سَ يَ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بً تً نً مً سً يً&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بِ تِ نِ مِ سِ يِ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بٍ تٍ نٍ مٍ سٍ يٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بَ تً نِ مٍ سَ يً بِ تٍ نَ مً سِ يٍ&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كَتَبَ   جَلَسَ   فَتَحَ   شَرِبَ   سَمِعَ   عَلِمَ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كِتَابًا   بَابًا   قَمَرًا   بِكِتَابٍ   بِقَلَمٍ&lt;/p&gt;
&lt;h3&gt;Sentences&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شَرِبَ مَاءً بَارِدًا&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;جَلَسَ عَلَى بَابِ بَيتٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فَتَحَ بَابًا بِمِفتَاحٍ&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 13 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R2_1 R2_2 R3_1 R3_2</translation>
    </message>
    <message>
        <source>add text of lesson 14 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 14: damma and the double damma&lt;/h2&gt;
&lt;p&gt;The damma is a small waw above the letter and stands for a short u, as in كُتُب‎. The double damma, tanwin damm, is two dammas on the last letter of a word and is read -un, as in قَلَمٌ and بَابٌ‎.&lt;/p&gt;
&lt;p&gt;A mark is always typed after the letter that carries it, and the Shift key is pressed by the other hand: for a mark on a key of the left hand the right little finger holds Shift, and the other way round.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـُ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ث&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـٌ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ق&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt; (with Shift: ]) &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; (with Shift: [): keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـُ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the left hand (finger 2), while the right little finger holds down Shift: from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـٌ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1), while the right little finger holds down Shift: from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Read the vowelled word aloud before typing it: the vowel you hear is the mark you type.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بُ تُ نُ مُ سُ يُ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بٌ تٌ نٌ مٌ سٌ يٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بُ تٌ نُ مٌ سُ يٌ بُ تٌ نُ مٌ سُ يٌ&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كُتُبٌ   رُسُلٌ   قَلَمٌ   بَابٌ   وَلَدٌ   مُدُنٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;جَمَلٌ   عُمَرُ   نُورٌ   سُوقٌ   دُرُوسٌ&lt;/p&gt;
&lt;h3&gt;Sentences&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;هَذَا قَلَمٌ جَمِيلٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;لِلوَلَدِ كُتُبٌ كَثِيرَةٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;عُمَرُ وَلَدٌ مُجتَهِدٌ&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 14 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R2_3 R2_4 R3_3 R3_4</translation>
    </message>
    <message>
        <source>add text of lesson 15 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 15: kasra and the double kasra&lt;/h2&gt;
&lt;p&gt;The kasra is a small stroke below the letter and stands for a short i, as in كِتَاب and بِنت‎. The double kasra, tanwin kasr, is two kasras below the last letter of a word and is read -in, as in كِتَابٍ and بَيتٍ‎.&lt;/p&gt;
&lt;p&gt;The kasra often follows the prepositions بِـ and لِـ‎. Practise words such as بِقَلَمٍ and لِلبَيتِ until your fingers join letters and marks without a pause.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـِ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـٍ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;س&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـِ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the left hand (finger 4), while the right little finger holds down Shift: it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـٍ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the left hand (finger 3), while the right little finger holds down Shift: it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Let go of Shift right after the mark; otherwise the next letter is typed from the Shift layer as well.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بِ تِ نِ مِ سِ يِ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بٍ تٍ نٍ مٍ سٍ يٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بِ تٍ نِ مٍ سِ يٍ بِ تٍ نِ مٍ سِ يٍ&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كِتَابٍ   بِلَادٍ   رِجَالٍ   جِبَالٍ   مَدِينَةٍ   سِبَاقٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فِيلٍ   عِنَبٍ   بِقَلَمٍ   لِلبَيتِ&lt;/p&gt;
&lt;h3&gt;Sentences&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مَشَى فِي مَدِينَةٍ كَبِيرَةٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كَتَبَ بِقَلَمٍ جَدِيدٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فِي البَيتِ كِتَابٌ&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 15 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R3_1 R3_2</translation>
    </message>
    <message>
        <source>add text of lesson 16 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 16: sukun and shadda&lt;/h2&gt;
&lt;p&gt;The sukun is a small circle above a letter and shows that the letter carries no vowel, as the ك in مَكْتَب‎. The shadda is a small w-shaped mark and doubles its letter, as in سُكَّر‎.&lt;/p&gt;
&lt;p&gt;A letter can carry a shadda and a vowel together, like the ك of سُكَّر‎. Type the shadda first and then the vowel.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـْ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ء&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـّ&lt;/span&gt;&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ذ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ي&amp;nbsp;&lt;/span&gt; (with Shift: ]) &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ش&amp;nbsp;&lt;/span&gt; (with Shift: &lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـِ&lt;/span&gt;): keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـْ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the left hand (finger 2), while the right little finger holds down Shift: from its home key the finger reaches one row down, straight down, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;&lt;span style=&quot;font-family:'Noto Naskh Arabic', 'Noto Sans Arabic', 'Arial', 'Tahoma';&quot;&gt;ـّ&lt;/span&gt;&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the left hand (finger 4), while the right little finger holds down Shift: from its home key the finger reaches two rows up and two keys to the left, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Full vowelling slows you down at first. Practise it a little every day until it becomes a natural part of your typing.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بْ تْ نْ مْ سْ يْ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بّ تّ نّ مّ سّ يّ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;بْ تّ نْ مّ سْ يّ بْ تّ نْ مّ سْ يّ&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مِنْ   عَنْ   قُلْ   مَكْتَبٌ   مَدْرَسَةٌ   بَحْرٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شَمْسٌ   سُكَّرٌ   مُدَرِّسٌ   قِطَّةٌ   جَدَّةٌ&lt;/p&gt;
&lt;h3&gt;Sentences&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;فِي المَدْرَسَةِ مُدَرِّسٌ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;شَرِبْتُ شَايًا بِسُكَّرٍ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;الشَّمْسُ فَوْقَ البَحْرِ&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 16 key of interest. ex: R1_3 Shift Ctrl</source>
        <translation>Shift R4_3 R1_1 R3_3 R3_1</translation>
    </message>
    <message>
        <source>add text of lesson 17 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 17: alif with hamza above and below, أ and إ&lt;/h2&gt;
&lt;p&gt;The alif with a hamza above it, أ‎, is found in many words such as أب‎, أم and سأل‎; the alif with a hamza below it, إ‎, begins words such as إلى and إنسان‎. Each of them has its own key, and both are typed with Shift.&lt;/p&gt;
&lt;p&gt;There is also the alif madda, آ‎, as in آمن and قرآن‎. Hold the on-screen SHIFT key down to find its key.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;أ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ا&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;إ&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;غ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;left&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ت&amp;nbsp;&lt;/span&gt; (with Shift: ـ) &lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ب&amp;nbsp;&lt;/span&gt; (with Shift: [): keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;أ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the right hand (finger 1), while the left little finger holds down Shift: from its home key the finger reaches one key to the left along the home row, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#859399; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;إ&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#859399; font-weight:bold;&quot;&gt;index finger&lt;/span&gt; of the left hand (finger 1), while the right little finger holds down Shift: from its home key the finger reaches one row up and two keys to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; At the start of a word the hamza sits on the alif (أ) when it is read with a or u, and under it (إ) when it is read with i.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أأأ  أأأ  أأأ  أأأ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;إإإ  إإإ  إإإ  إإإ&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أب  أت  أن  إب  إت  إن&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;مأم  سأس  مإم  سإس&lt;/p&gt;
&lt;h3&gt;Words&lt;/h3&gt;
&lt;p&gt;Now type these words. Let your eyes stay on the text, not on your hands.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أب   أم   أخ   أسد   أرض   أمل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أكل   سأل   رأس   بدأ   قرأ   إسلام&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;إنسان   إبرة   إلى   إخوة   إذا&lt;/p&gt;
&lt;h3&gt;Sentences&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أكل أخي تفاحة&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذهب الإنسان إلى العمل&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;سأل أبي عن الأسد&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 17 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R3_7 R2_6 R3_4</translation>
    </message>
    <message>
        <source>add text of lesson 18 here in the translation file</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;
&lt;body style=&quot;font-size:12pt;&quot;&gt;
&lt;h2&gt;Lesson 18: punctuation, the full stop, the comma and the semicolon&lt;/h2&gt;
&lt;p&gt;Punctuation makes a text clear to its reader. The full stop ends a sentence, the comma separates the parts of a sentence, the semicolon separates two sentences that belong together, and the question mark ends a question.&lt;/p&gt;
&lt;p&gt;The Arabic comma, semicolon and question mark (،‎ ؛‎ ؟) are shaped differently from the English ones (, ; ?). Use the Arabic keys shown in the table.&lt;/p&gt;
&lt;p&gt;This is the last lesson. Your fingers now know the letters, the marks and the punctuation of Arabic. Keep practising with the practice texts and the games until your typing is fast and sure.&lt;/p&gt;
&lt;h3&gt;The new keys&lt;/h3&gt;
&lt;p&gt;The table shows the keys of the Arabic PC (Windows) keyboard layout.&lt;/p&gt;
&lt;table border=&quot;1&quot; cellspacing=&quot;0&quot; cellpadding=&quot;6&quot;&gt;&lt;tr&gt;&lt;th&gt;Character&lt;/th&gt;&lt;th&gt;Key&lt;/th&gt;&lt;th&gt;Finger&lt;/th&gt;&lt;th&gt;Hand&lt;/th&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;.&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ز&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;،&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ن&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;؛&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ح&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td align=&quot;center&quot; style=&quot;font-size:20pt;&quot;&gt;؟&lt;/td&gt;&lt;td align=&quot;center&quot;&gt;&lt;span style=&quot;background-color:#FFF000; color:#000000; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;SHIFT&amp;nbsp;&lt;/span&gt; + &lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;ظ&amp;nbsp;&lt;/span&gt;&lt;/td&gt;&lt;td&gt;&lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt;&lt;/td&gt;&lt;td&gt;right&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;p&gt;The keyboard above also colours &lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;و&amp;nbsp;&lt;/span&gt; (with Shift: ,): keys that you practise together with the new ones.&lt;/p&gt;
&lt;h3&gt;How each finger reaches its key&lt;/h3&gt;
&lt;ul&gt;&lt;li&gt;&lt;span style=&quot;background-color:#409ec9; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;.&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#409ec9; font-weight:bold;&quot;&gt;ring finger&lt;/span&gt; of the right hand (finger 3), while the left little finger holds down Shift: from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#f07598; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;،&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#f07598; font-weight:bold;&quot;&gt;middle finger&lt;/span&gt; of the right hand (finger 2), while the left little finger holds down Shift: it is this finger's own key on the home row, so the finger stays where it rests.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;؛&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4), while the left little finger holds down Shift: from its home key the finger reaches one row up, straight up, then returns.&lt;/li&gt;&lt;li&gt;&lt;span style=&quot;background-color:#94ba6d; color:#ffffff; font-size:16pt; font-weight:bold;&quot;&gt;&amp;nbsp;؟&amp;nbsp;&lt;/span&gt; is typed by the &lt;span style=&quot;color:#94ba6d; font-weight:bold;&quot;&gt;little finger&lt;/span&gt; of the right hand (finger 4), while the left little finger holds down Shift: from its home key the finger reaches one row down and slightly to the right, then returns.&lt;/li&gt;&lt;/ul&gt;
&lt;table width=&quot;100%&quot; cellpadding=&quot;8&quot;&gt;&lt;tr&gt;&lt;td bgcolor=&quot;#fff6d5&quot;&gt;&lt;p&gt;&lt;b&gt;Tip:&lt;/b&gt; Type no blank before a punctuation mark and one blank after it.&lt;/p&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;
&lt;h3&gt;Practice&lt;/h3&gt;
&lt;p&gt;Type every line at an even pace. Return each finger to the home row after every key.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب. قرأ. فهم. سمع.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب، قرأ، فهم، سمع،&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب؛ قرأ؛ فهم؛ سمع؛&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتب؟ قرأ؟ فهم؟ سمع؟&lt;/p&gt;
&lt;h3&gt;Sentences&lt;/h3&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;ذهب الولد إلى المدرسة.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;كتبت الدرس، ثم قرأت الكتاب.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;هل فهمت الدرس؟&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;جاء الصيف؛ فخرجنا إلى البحر.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;أين الكتاب؟ هو على المكتب.&lt;/p&gt;
&lt;p dir=&quot;rtl&quot; align=&quot;right&quot; style=&quot;font-size:16pt;&quot;&gt;في السوق خبز، وجبن، وزيت، وفاكهة.&lt;/p&gt;
&lt;hr /&gt;
&lt;p&gt;This lesson has no practice text of its own. When you have read it to its end, press &lt;b&gt;Play game&lt;/b&gt; below to shoot the letters of this lesson in the space game, or type the practice texts of &lt;b&gt;Training&lt;/b&gt; in the start menu. &lt;b&gt;Next lesson&lt;/b&gt; takes you on to the next one.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>lesson 18 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation>Shift R3_8 R4_9 R2_10 R4_11</translation>
    </message>
    <message>
        <source>add text of lesson 19 here in the translation file</source>
        <translation> </translation>
    </message>
    <message>
        <source>lesson 19 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 20 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 20 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 21 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 21 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 22 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 22 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 23 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 23 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 24 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 24 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 25 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 26 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 26 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 27 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 27 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 28 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 28 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 29 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 29 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 30 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 30 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 31 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 31 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 32 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 32 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add text of lesson 33 here in the translation file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesson 33 key of interest. ex:  R1_3 Shift Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameSelectionWindow</name>
    <message><source>Select a typing game</source><translation></translation></message>
    <message><source>Falling keys game</source><translation></translation></message>
    <message><source>Keys in space game</source><translation></translation></message>
</context>
<context>
    <name>game1</name>
    <message><source>game1</source><translation>Kids Game</translation></message>
    <message><source>LEVEL</source><translation></translation></message>
    <message><source>LOST</source><translation></translation></message>
    <message><source>SCORE</source><translation></translation></message>
</context>
<context>
    <name>GamespaceWindow</name>
    <message><source>Form</source><translation></translation></message>
    <message><source>Score</source><translation></translation></message>
    <message><source>0</source><translation>0</translation></message>
    <message><source>Level</source><translation></translation></message>
    <message><source>1</source><translation></translation></message>
    <message><source>Hit Rate</source><translation></translation></message>
    <message><source>%</source><translation>%</translation></message>
</context>
</TS>
