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
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1576;&amp;#1578;&amp;#1576;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1605;&amp;#1610;&amp;#1605;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1587;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1603;&amp;#1587;&amp;#1603;&amp;#1587;&amp;#1603;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1588;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1588;&amp;#1606;&amp;#1588;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1606;&amp;#1578;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1576;&amp;#1578;&amp;#1610;&amp;#1605;&amp;#1610;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1587;&amp;#1603;&amp;#1588;&amp;#1606;&amp;#1588;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1587;&amp;#1605;&amp;#1606;&amp;#1587;&amp;#1605;&amp;#1606;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1588;&amp;#1610;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1605;&amp;#1578;&amp;#1606;&amp;#1605;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1587;&amp;#1603;&amp;#1606;&amp;#1587;&amp;#1603;&amp;#1606;&amp;#1588;&amp;#1603;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587;&amp;#1588;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1606;&amp;#1576;&amp;#1578;&amp;#1610;&amp;#1587;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1578;&amp;#1610;&amp;#1606;&amp;#1578;&amp;#1610;&amp;#1606;&amp;#1576;&amp;#1606;&amp;#1578;&amp;#1576;&amp;#1606;&amp;#1578;&amp;#1588;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 2 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1579;&amp;#1607;&amp;#1579;&amp;#1607;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1607;&amp;#1578;&amp;#1607;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1579;&amp;#1606;&amp;#1579;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1607;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1607;&amp;#1610;&amp;#1607;&amp;#1610;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1576;&amp;#1579;&amp;#1576;&amp;#1579;&amp;#1576;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1603;&amp;#1579;&amp;#1610;&amp;#1606;&amp;#1607;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1579;&amp;#1579;&amp;#1576;&amp;#1579;&amp;#1607;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1606;&amp;#1607;&amp;#1578;&amp;#1606;&amp;#1607;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1579;&amp;#1605;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1607;&amp;#1610;&amp;#1588;&amp;#1607;&amp;#1610;&amp;#1579;&amp;#1605;&amp;#1610;&amp;#1579;&amp;#1605;&amp;#1610;&amp;#1603;&amp;#1607;&amp;#1576;&amp;#1603;&amp;#1607;&amp;#1576;&amp;#1578;&amp;#1579;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1587;&amp;#1607;&amp;#1605;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1579;&amp;#1576;&amp;#1578;&amp;#1605;&amp;#1606;&amp;#1607;&amp;#1605;&amp;#1606;&amp;#1607;&amp;#1610;&amp;#1579;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1607;&amp;#1576;&amp;#1610;&amp;#1578;&amp;#1607;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1579;&amp;#1605;&amp;#1606;&amp;#1603;&amp;#1607;&amp;#1587;&amp;#1603;&amp;#1607;&amp;#1587;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 3 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1601;&amp;#1609;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1601;&amp;#1578;&amp;#1601;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1609;&amp;#1606;&amp;#1609;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1610;&amp;#1601;&amp;#1610;&amp;#1601;&amp;#1610;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1579;&amp;#1609;&amp;#1579;&amp;#1609;&amp;#1579;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1609;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1588;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1605;&amp;#1609;&amp;#1576;&amp;#1601;&amp;#1606;&amp;#1609;&amp;#1578;&amp;#1601;&amp;#1607;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1601;&amp;#1609;&amp;#1588;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1606;&amp;#1587;&amp;#1601;&amp;#1606;&amp;#1605;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1576;&amp;#1607;&amp;#1578;&amp;#1579;&amp;#1601;&amp;#1587;&amp;#1579;&amp;#1601;&amp;#1587;&amp;#1609;&amp;#1603;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1606;&amp;#1601;&amp;#1609;&amp;#1588;&amp;#1601;&amp;#1610;&amp;#1588;&amp;#1601;&amp;#1610;&amp;#1605;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1603;&amp;#1601;&amp;#1609;&amp;#1587;&amp;#1601;&amp;#1607;&amp;#1587;&amp;#1601;&amp;#1607;&amp;#1578;&amp;#1609;&amp;#1605;&amp;#1578;&amp;#1609;&amp;#1605;&amp;#1576;&amp;#1606;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 4 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1602;&amp;#1586;&amp;#1602;&amp;#1586;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1586;&amp;#1578;&amp;#1586;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1602;&amp;#1606;&amp;#1602;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1586;&amp;#1609;&amp;#1586;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1602;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1601;&amp;#1602;&amp;#1601;&amp;#1602;&amp;#1601;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1586;&amp;#1602;&amp;#1586;&amp;#1576;&amp;#1602;&amp;#1578;&amp;#1586;&amp;#1587;&amp;#1602;&amp;#1605;&amp;#1586;&amp;#1606;&amp;#1602;&amp;#1603;&amp;#1586;&amp;#1610;&amp;#1602;&amp;#1588;&amp;#1586;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1601;&amp;#1586;&amp;#1602;&amp;#1601;&amp;#1586;&amp;#1603;&amp;#1606;&amp;#1586;&amp;#1603;&amp;#1606;&amp;#1586;&amp;#1605;&amp;#1586;&amp;#1602;&amp;#1605;&amp;#1586;&amp;#1602;&amp;#1578;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1586;&amp;#1601;&amp;#1606;&amp;#1586;&amp;#1601;&amp;#1602;&amp;#1605;&amp;#1609;&amp;#1602;&amp;#1605;&amp;#1609;&amp;#1587;&amp;#1602;&amp;#1586;&amp;#1587;&amp;#1602;&amp;#1586;&amp;#1576;&amp;#1579;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1610;&amp;#1578;&amp;#1586;&amp;#1610;&amp;#1578;&amp;#1602;&amp;#1587;&amp;#1605;&amp;#1602;&amp;#1587;&amp;#1605;&amp;#1601;&amp;#1609;&amp;#1602;&amp;#1601;&amp;#1609;&amp;#1602;&amp;#1607;&amp;#1586;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1602;&amp;#1609;&amp;#1588;&amp;#1602;&amp;#1609;&amp;#1603;&amp;#1586;&amp;#1576;&amp;#1603;&amp;#1586;&amp;#1576;&amp;#1578;&amp;#1602;&amp;#1606;&amp;#1578;&amp;#1602;&amp;#1606;&amp;#1586;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 5 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1577;&amp;#1582;&amp;#1577;&amp;#1582;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1578;&amp;#1582;&amp;#1578;&amp;#1582;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1606;&amp;#1577;&amp;#1606;&amp;#1577;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1582;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1609;&amp;#1582;&amp;#1609;&amp;#1582;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1577;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1586;&amp;#1577;&amp;#1586;&amp;#1577;&amp;#1586;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1578;&amp;#1605;&amp;#1582;&amp;#1578;&amp;#1605;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577;&amp;#1602;&amp;#1576;&amp;#1577;&amp;#1602;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1582;&amp;#1607;&amp;#1606;&amp;#1582;&amp;#1607;&amp;#1577;&amp;#1587;&amp;#1582;&amp;#1606;&amp;#1587;&amp;#1582;&amp;#1606;&amp;#1577;&amp;#1601;&amp;#1582;&amp;#1577;&amp;#1601;&amp;#1582;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1610;&amp;#1582;&amp;#1577;&amp;#1588;&amp;#1610;&amp;#1582;&amp;#1577;&amp;#1586;&amp;#1582;&amp;#1577;&amp;#1586;&amp;#1582;&amp;#1577;&amp;#1576;&amp;#1582;&amp;#1578;&amp;#1576;&amp;#1582;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1582;&amp;#1586;&amp;#1606;&amp;#1577;&amp;#1605;&amp;#1582;&amp;#1586;&amp;#1606;&amp;#1577;&amp;#1579;&amp;#1602;&amp;#1577;&amp;#1579;&amp;#1602;&amp;#1577;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1577;&amp;#1587;&amp;#1605;&amp;#1603;&amp;#1577;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1601;&amp;#1578;&amp;#1609;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1582;&amp;#1610;&amp;#1605;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 6 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1579;&amp;#1608;&amp;#1576; &amp;#1581;&amp;#1608;&amp;#1578; &amp;#1587;&amp;#1605;&amp;#1603;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1608;&amp;#1580;&amp;#1607; &amp;#1578;&amp;#1601;&amp;#1575;&amp;#1581; &amp;#1602;&amp;#1605;&amp;#1581;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1576;&amp;#1586; &amp;#1586;&amp;#1610;&amp;#1578;&amp;#1608;&amp;#1606; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1608;&amp;#1587; &amp;#1605;&amp;#1588;&amp;#1605;&amp;#1588;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1593;&amp;#1576;&amp;#1575;&amp;#1606; &amp;#1579;&amp;#1608;&amp;#1605; &amp;#1581;&amp;#1605;&amp;#1575;&amp;#1605; &amp;#1593;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1605;&amp;#1601;&amp;#1578;&amp;#1575;&amp;#1581; &amp;#1602;&amp;#1575;&amp;#1605;&amp;#1608;&amp;#1587; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577; &amp;#1601;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1606; &amp;#1587;&amp;#1601;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1601;&amp;#1578;&amp;#1609; &amp;#1588;&amp;#1580;&amp;#1575;&amp;#1593;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1608;&amp;#1581;&amp;#1588; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1593;&amp;#1606;&amp;#1576; &amp;#1578;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1575;&amp;#1578;&amp;#1601; &amp;#1603;&amp;#1606;&amp;#1586; &amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603; &amp;#1579;&amp;#1602;&amp;#1577;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>add text of practise lesson 7 here in the translation file</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1603;&amp;#1578;&amp;#1575;&amp;#1576; &amp;#1605;&amp;#1603;&amp;#1578;&amp;#1576;&amp;#1577; &amp;#1587;&amp;#1601;&amp;#1610;&amp;#1606;&amp;#1577; &amp;#1580;&amp;#1575;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1605;&amp;#1572;&amp;#1587;&amp;#1587;&amp;#1577; &amp;#1605;&amp;#1572;&amp;#1602;&amp;#1578; &amp;#1610;&amp;#1572;&amp;#1605;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1602;&amp;#1605;&amp;#1577; &amp;#1587;&amp;#1605;&amp;#1603; &amp;#1576;&amp;#1610;&amp;#1578;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1610;&amp;#1605;&amp;#1577; &amp;#1606;&amp;#1580;&amp;#1605;&amp;#1577; &amp;#1601;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1606; &amp;#1588;&amp;#1576;&amp;#1575;&amp;#1603;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1605;&amp;#1587;&amp;#1578;&amp;#1588;&amp;#1601;&amp;#1609; &amp;#1605;&amp;#1576;&amp;#1606;&amp;#1609; &amp;#1605;&amp;#1593;&amp;#1606;&amp;#1609; &amp;#1593;&amp;#1610;&amp;#1587;&amp;#1609;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1588;&amp;#1580;&amp;#1575;&amp;#1593;&amp;#1577; &amp;#1587;&amp;#1606;&amp;#1577; &amp;#1593;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1582;&amp;#1576;&amp;#1586; &amp;#1586;&amp;#1610;&amp;#1578; &amp;#1580;&amp;#1576;&amp;#1606; &amp;#1593;&amp;#1606;&amp;#1576; &amp;#1578;&amp;#1610;&amp;#1606;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1575;&amp;#1587;&amp;#1605;&amp;#1610;&amp;#1606; &amp;#1601;&amp;#1587;&amp;#1578;&amp;#1575;&amp;#1606; &amp;#1605;&amp;#1610;&amp;#1586;&amp;#1575;&amp;#1606; &amp;#1602;&amp;#1601;&amp;#1586;&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; font-size:14.0pt;&quot;&gt;&lt;line&gt;&amp;#1607;&amp;#1575;&amp;#1578;&amp;#1601; &amp;#1588;&amp;#1575;&amp;#1610; &amp;#1601;&amp;#1578;&amp;#1609; &amp;#1603;&amp;#1606;&amp;#1586;&lt;/p&gt;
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
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1604;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1580;&amp;#1575;&amp;#1604; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1602;&amp;#1607;&amp;#1609; &amp;#1604;&amp;#1610;&amp;#1604;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1587;&amp;#1603;&amp;#1606; &amp;#1585;&amp;#1610;&amp;#1605; &amp;#1601;&amp;#1610; &amp;#1576;&amp;#1610;&amp;#1578; &amp;#1580;&amp;#1605;&amp;#1610;&amp;#1604; &amp;#1602;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1607;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1604;&amp;#1605; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1604;&amp;#1607; &amp;#1579;&amp;#1605; &amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1610;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1586;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1579;&amp;#1604;&amp;#1580; &amp;#1593;&amp;#1604;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1575;&amp;#1604;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1588;&amp;#1585;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1610;&amp;#1601; &amp;#1576;&amp;#1575;&amp;#1603;&amp;#1585;&amp;#1575;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1610; &amp;#1585;&amp;#1587;&amp;#1575;&amp;#1604;&amp;#1577; &amp;#1602;&amp;#1589;&amp;#1610;&amp;#1585;&amp;#1577;&lt;/font&gt;&lt;/p&gt;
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
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1575;&amp;#1593;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1577; &amp;#1576;&amp;#1602;&amp;#1608;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1594;&amp;#1575;&amp;#1576;&amp;#1578; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1605;&amp;#1587; &amp;#1582;&amp;#1604;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1576;&amp;#1604;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1587;&amp;#1575;&amp;#1601;&amp;#1585; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1583; &amp;#1576;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1591;&amp;#1575;&amp;#1585; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1580;&amp;#1605;&amp;#1593;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1587;&amp;#1593;&amp;#1610;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1589;&amp;#1589; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1608;&amp;#1610;&amp;#1604;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1605;&amp;#1572;&amp;#1605;&amp;#1606; &amp;#1589;&amp;#1575;&amp;#1583;&amp;#1602; &amp;#1601;&amp;#1610; &amp;#1602;&amp;#1608;&amp;#1604;&amp;#1607; &amp;#1608;&amp;#1593;&amp;#1605;&amp;#1604;&amp;#1607;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1585;&amp;#1593;&amp;#1578; &amp;#1601;&amp;#1575;&amp;#1591;&amp;#1605;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1585;&amp;#1583; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1575;&amp;#1605; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1601;&amp;#1604; &amp;#1605;&amp;#1576;&amp;#1603;&amp;#1585;&amp;#1575; &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1583;&amp;#1585;&amp;#1587;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1576;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1587;&amp;#1605;&amp;#1603; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1594;&amp;#1585;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1575;&amp;#1601;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1588;&amp;#1580;&amp;#1585;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1605;&amp;#1581;&amp;#1605;&amp;#1583; &amp;#1603;&amp;#1608;&amp;#1576;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1604;&amp;#1610;&amp;#1576;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1585;&amp;#1603;&amp;#1590; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1589;&amp;#1575;&amp;#1606; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1581;&amp;#1602;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1575;&amp;#1587;&amp;#1593;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1593;&amp;#1605;&amp;#1604; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1583;&amp;#1610; &amp;#1601;&amp;#1610; &amp;#1605;&amp;#1589;&amp;#1606;&amp;#1593; &amp;#1603;&amp;#1576;&amp;#1610;&amp;#1585;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1580;&amp;#1604;&amp;#1587;&amp;#1578; &amp;#1605;&amp;#1585;&amp;#1610;&amp;#1605; &amp;#1578;&amp;#1603;&amp;#1578;&amp;#1576; &amp;#1583;&amp;#1585;&amp;#1587;&amp;#1607;&amp;#1575;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1589;&amp;#1576;&amp;#1585; &amp;#1605;&amp;#1601;&amp;#1578;&amp;#1575;&amp;#1581; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1585;&amp;#1580;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1590;&amp;#1581;&amp;#1603; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1594;&amp;#1575;&amp;#1585; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1589;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1587;&amp;#1602;&amp;#1591; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1591;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1601;&amp;#1589;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1585;&amp;#1610;&amp;#1601;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1602;&amp;#1591;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1579;&amp;#1605;&amp;#1575;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1585;&amp;#1578;&amp;#1602;&amp;#1575;&amp;#1604;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1580;&amp;#1578;&amp;#1607;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1575;&amp;#1604;&amp;#1576; &amp;#1604;&amp;#1610;&amp;#1581;&amp;#1602;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1580;&amp;#1575;&amp;#1581;&lt;/p&gt;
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
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1575;&amp;#1604;&amp;#1602;&amp;#1605;&amp;#1585; &amp;#1605;&amp;#1606;&amp;#1610;&amp;#1585; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1604;&amp;#1610;&amp;#1604;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1585;&amp;#1579; &amp;#1575;&amp;#1604;&amp;#1601;&amp;#1604;&amp;#1575;&amp;#1581; &amp;#1581;&amp;#1602;&amp;#1604;&amp;#1607;   &amp;#1603;&amp;#1604; &amp;#1589;&amp;#1576;&amp;#1575;&amp;#1581;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1578;&amp;#1591;&amp;#1610;&amp;#1585; &amp;#1575;&amp;#1604;&amp;#1591;&amp;#1610;&amp;#1608;&amp;#1585; &amp;#1601;&amp;#1608;&amp;#1602; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1605;&amp;#1585;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1582;&amp;#1608;&amp;#1582; &amp;#1581;&amp;#1604;&amp;#1608;&amp;#1577; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1584;&amp;#1575;&amp;#1602;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1606;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1593;&amp;#1589;&amp;#1610;&amp;#1585;   &amp;#1576;&amp;#1593;&amp;#1583; &amp;#1575;&amp;#1604;&amp;#1585;&amp;#1610;&amp;#1575;&amp;#1590;&amp;#1577;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1586;&amp;#1575;&amp;#1585; &amp;#1580;&amp;#1583;&amp;#1610; &amp;#1589;&amp;#1583;&amp;#1610;&amp;#1602;&amp;#1607; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1583;&amp;#1610;&amp;#1605;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;line&gt;&amp;#1580;&amp;#1585;&amp;#1609; &amp;#1575;&amp;#1604;&amp;#1603;&amp;#1604;&amp;#1576; &amp;#1582;&amp;#1604;&amp;#1601; &amp;#1575;&amp;#1604;&amp;#1602;&amp;#1591;&amp;#1577;&lt;/p&gt;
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
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1594;&amp;#1587;&amp;#1604; &amp;#1582;&amp;#1575;&amp;#1604;&amp;#1583; &amp;#1610;&amp;#1583;&amp;#1610;&amp;#1607; &amp;#1602;&amp;#1576;&amp;#1604; &amp;#1575;&amp;#1604;&amp;#1594;&amp;#1583;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1588;&amp;#1585;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1608;&amp;#1604;&amp;#1583; &amp;#1603;&amp;#1608;&amp;#1576;&amp;#1575; &amp;#1605;&amp;#1606; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1575;&amp;#1569;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1584;&amp;#1607;&amp;#1576;&amp;#1578; &amp;#1587;&amp;#1604;&amp;#1605;&amp;#1609; &amp;#1605;&amp;#1593; &amp;#1588;&amp;#1602;&amp;#1610;&amp;#1602;&amp;#1578;&amp;#1607;&amp;#1575; &amp;#1606;&amp;#1581;&amp;#1608; &amp;#1575;&amp;#1604;&amp;#1576;&amp;#1581;&amp;#1585;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1579;&amp;#1604;&amp;#1575;&amp;#1579;&amp;#1577; &amp;#1585;&amp;#1580;&amp;#1575;&amp;#1604; &amp;#1580;&amp;#1604;&amp;#1587;&amp;#1608;&amp;#1575; &amp;#1601;&amp;#1610; &amp;#1575;&amp;#1604;&amp;#1605;&amp;#1587;&amp;#1580;&amp;#1583;&lt;/font&gt;&lt;/p&gt;
&lt;p align=&quot;right&quot;&gt;&lt;font size=&quot;5&quot;&gt;&lt;line&gt;&amp;#1610;&amp;#1581;&amp;#1576; &amp;#1575;&amp;#1604;&amp;#1606;&amp;#1575;&amp;#1587; &amp;#1575;&amp;#1604;&amp;#1589;&amp;#1583;&amp;#1602; &amp;#1608;&amp;#1575;&amp;#1604;&amp;#1603;&amp;#1585;&amp;#1605;&lt;/font&gt;&lt;/p&gt;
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
</context>
<context>
    <name>GameSelectionWindow</name>
</context>
<context>
    <name>game1</name>
</context>
<context>
    <name>GamespaceWindow</name>
</context>
</TS>
