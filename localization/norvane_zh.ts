<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <extracomment>Player setting: the picture&apos;s aspect ratio (16:9 or 4:3).</extracomment>
        <translation>画面比例</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>音轨</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>Track choice: let the player pick the track. Shown in capitals.</extracomment>
        <translation>自动</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series when the cached copy is two days old.</extracomment>
        <translation>每 2 天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series once a day.</extracomment>
        <translation>每天自动更新直播、电影和剧集</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <extracomment>Catalogue refresh option: reload live channels, movies and series on every start.</extracomment>
        <translation>每次启动时自动更新直播、电影和剧集</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <extracomment>Settings entry and title of the panel that chooses how often the catalogue is refreshed.</extracomment>
        <translation>自动更新</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can&apos;t delete demo playlist.</source>
        <translation>无法删除演示播放列表。</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can&apos;t edit demo playlist.</source>
        <translation>无法编辑演示播放列表。</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <extracomment>Heading: the actors of a movie or series.</extracomment>
        <translation>演员表</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <extracomment>Menu entry: recordings of past TV programmes (catch-up TV).</extracomment>
        <translation>回看</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>更改语言</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <extracomment>Playlist action: log in to this playlist and use it.</extracomment>
        <translation>连接</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>当前已是最新版本</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>当前密码不正确</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>请输入当前密码</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>删除播放列表</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>点击“是”删除该播放列表，点击“否”取消。</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <extracomment>Identifier of this device, shown next to it for registering playlists on the website.</extracomment>
        <translation>设备密钥</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>启用字幕</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <extracomment>Label of the field holding the address of an M3U playlist.</extracomment>
        <translation>输入 M3U 地址</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <extracomment>Electronic programme guide; keep it short, it labels a button and is shown in capitals.</extracomment>
        <translation>节目单</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <extracomment>Title of the exit confirmation, written in capitals where the script has them.</extracomment>
        <translation>退出</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>点击“是”退出应用，点击“否”取消。</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <extracomment>Name of the favourites list of a category column.</extracomment>
        <translation>收藏</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>查找电影</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>隐藏直播分类</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>隐藏电影分类</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>隐藏剧集分类</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24 小时制</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>最新添加的电影</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>最新添加的剧集</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <extracomment>Running time of a movie.</extracomment>
        <translation>时长</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <extracomment>Heading of the live TV page and label of the channel row; the same text, &quot;Live&quot;, in every language.</extracomment>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <extracomment>Settings entry: how live channels are ordered.</extracomment>
        <translation>频道排序</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <extracomment>Settings entry: container used for live streams (MPEG-TS or HLS).</extracomment>
        <translation>直播流格式</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>电视直播</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>请输入 M3U 地址</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <extracomment>The device&apos;s MAC address, shown next to it for registering playlists on the website.</extracomment>
        <translation>MAC 地址</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <extracomment>Field label: the new parental password.</extracomment>
        <translation>新密码</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>没有音轨或尚未加载</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>没有字幕或尚未加载</translation>
    </message>
    <message id="notification_body">
        <source>Norvane Player is General Media Player and it doesnt include any content or playlists.</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player 是一款通用媒体播放器，不包含任何内容或播放列表。</translation>
    </message>
    <message id="notification_title">
        <source>Norvane Player doesnt sell playlist or subscriptions</source>
        <extracomment>&quot;Norvane Player&quot; is the product name; keep it as it is.</extracomment>
        <translation>Norvane Player 不出售播放列表或订阅服务</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>Track choice: no subtitles. Shown in capitals.</extracomment>
        <translation>关闭</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>打开网站</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>按添加时间排序</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>按编号排序</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>按评分排序</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <extracomment>Error message: changing the parental password FAILED.</extracomment>
        <translation>家长控制密码修改失败</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>家长控制</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <extracomment>Confirmation: the parental password was changed.</extracomment>
        <translation>家长控制密码已成功修改。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <extracomment>Field label: the parental password.</extracomment>
        <translation>密码</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>请确认新密码</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>左下角</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>右下角</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <extracomment>Settings entry: corner of the screen used by the picture-in-picture window.</extracomment>
        <translation>画中画位置</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>左上角</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>右上角</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <extracomment>Player setting: playback rate (x0.5, x1.0, x2.0).</extracomment>
        <translation>播放速度</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <extracomment>Asked when leaving the player; YES and NO name the dialog&apos;s buttons.</extracomment>
        <translation>点击“是”退出播放，点击“否”取消。</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>播放列表到期日期</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>评分</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <extracomment>Name of the watch-history list of a category column.</extracomment>
        <translation>最近观看</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>取消收藏</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <extracomment>Title of the dialog that offers to continue a movie where it was left.</extracomment>
        <translation>继续播放</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>是否从上次停止的位置继续播放？</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <extracomment>Name of the continue-watching list of a category column.</extracomment>
        <translation>继续观看</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>搜索分类</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>季</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>选择背景颜色</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>选择字幕颜色</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <extracomment>Ordering option: alphabetical.</extracomment>
        <translation>按 A-Z 排序</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <extracomment>Ordering option: reverse alphabetical.</extracomment>
        <translation>按 Z-A 排序</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>排序</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>是否停止播放？</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <extracomment>Option: keep the default (ordering, stream format).</extracomment>
        <translation>默认</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>字幕背景</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>字幕颜色</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>字幕大小</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <extracomment>Player panel title: choose the subtitle track.</extracomment>
        <translation>字幕轨道</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>字幕设置</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>时间格式</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <extracomment>Followed by the MAC address and the device key.</extracomment>
        <translation>如需添加或管理播放列表，请在网站上使用以下信息</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>预告片</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="update_descr">
        <source>Version @version is available now. Please update your app version.</source>
        <extracomment>@version is replaced by the version number; keep it unchanged.</extracomment>
        <translation>新版本 @version 现已推出，请更新应用。</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message id="update_title">
        <source>New version is available now</source>
        <translation>有新版本可用</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>立即观看</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>观看本季</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
</TS>
